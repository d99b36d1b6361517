#include "engine/fields/Fields.h"

// Components without fields that only templates name.
namespace vx {

/// Removes its object. It tests nothing: only the scenes of a release build place it.
class DestroyIfProd : public Component {
    void OnCreate() override { GetObject().Destroy(); }
};

/// Switches the log off. It tests nothing: only the scenes of a release build place it.
class DontLogIfProd : public Component {
    void OnCreate() override { Log::SetEnabled(false); }
};

/// Keeps its object across scene loads.
class Persistent : public Component {
    void OnCreate() override { GetObject().Persist(); }
};

VX_REGISTER(DestroyIfProd);
VX_REGISTER(DontLogIfProd);
VX_REGISTER(Persistent);

}  // namespace vx
