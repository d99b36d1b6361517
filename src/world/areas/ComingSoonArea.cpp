#include "engine/fields/Fields.h"
#include "map/areas/SpecialArea.h"

namespace vx {

/// Marks a feature that is not open yet. It only shows its model.
class ComingSoonArea : public SpecialArea {
public:
    void Describe(Fields& f) override {
        f.Operation("StartInteractingDiggingArea", this, &ComingSoonArea::StartInteractingDiggingArea);
        f.Operation("StopInteractingDiggingArea", this, &ComingSoonArea::StopInteractingDiggingArea);
    }

    void StartInteractingDiggingArea() {}
    void StopInteractingDiggingArea() {}
};

VX_REGISTER(ComingSoonArea);

}  // namespace vx
