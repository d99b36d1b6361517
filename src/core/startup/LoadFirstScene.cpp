#include "core/template/Timer.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Scenes.h"

namespace vx {

/// Shows the boot scene for a moment while the splash scene loads behind it.
class LoadFirstScene : public Component {
    static constexpr float BOOT_SECONDS = 1.5f;

    void OnStart() override {
        const auto load = Scenes::Load("splash-scene");
        load->allowActivation = false;
        Timer::Schedule(this, BOOT_SECONDS, [load] { load->allowActivation = true; });
    }
};

VX_REGISTER(LoadFirstScene);

}  // namespace vx
