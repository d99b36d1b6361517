/*
 * Enters the marker in the camera's list while it is enabled.
 */
#include "ui/markers/OffscreenMarker.h"

#include "engine/fields/Fields.h"
#include "engine/render/Texture.h"
#include "ui/markers/OffscreenMarkersCameraScript.h"

namespace vx {

VX_REGISTER(OffscreenMarker);

void OffscreenMarker::Describe(Fields& f) {
    f.Add("icon", icon);
    f.Add("color", color);
}

void OffscreenMarker::OnEnable() {
    // The tracker is kept, so removal goes to the list that was joined. Without a main camera
    // nothing is joined until the next enable.
    if (!_instance) _instance = OffscreenMarkersCameraScript::Instance();
    if (_instance) _instance->Register(*this);
}

void OffscreenMarker::OnDisable() {
    if (_instance) _instance->Remove(*this);
}

}  // namespace vx
