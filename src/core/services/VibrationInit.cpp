#include "core/services/VibrationExtension.h"
#include "engine/fields/Fields.h"

namespace vx {

/// Sets vibration up on its first frame.
class VibrationInit : public Component {
    void OnStart() override { VibrationExtension::VibrationInit(); }
};

VX_REGISTER(VibrationInit);

}  // namespace vx
