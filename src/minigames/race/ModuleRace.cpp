/*
 * Joins the track's pieces end to end. The first one sits at the origin, and each later one takes
 * the pose of the finishTransform before it.
 */
#include "minigames/race/ModuleRace.h"

#include "engine/fields/Fields.h"
#include "minigames/race/MoveableEnviromentTrigger.h"

namespace vx {

VX_REGISTER(ModuleRace);

void ModuleRace::Describe(Fields& f) {
    f.Require("finishTransform", finishTransform);
    f.Add("moveableEnviromentTrigger", moveableEnviromentTrigger);
}

void ModuleRace::Init(const ModuleRace* previousModule) {
    if (!previousModule) {
        GetObject().SetPosition(Vec3(0));
        GetObject().SetRotation(Quat(1, 0, 0, 0));
        return;
    }
    // Reads the previous module's pose as it is now, so modules must be initialised in track
    // order.
    GetObject().SetPosition(previousModule->finishTransform->Position());
    GetObject().SetRotation(previousModule->finishTransform->Rotation());
}

}  // namespace vx
