#include "quest/dialogue/BarkUI.h"

#include "engine/canvas/Canvas.h"
#include "engine/fields/Fields.h"
#include "engine/render/Camera.h"

namespace vx {

VX_REGISTER(BarkUI);

void BarkUI::OnCreate() {
    m_Camera = Camera::Main();
    canvas = Canvas::RootOf(GetObject());
}

}  // namespace vx
