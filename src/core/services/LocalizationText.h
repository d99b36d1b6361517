#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace vx {

class LocalizationData;

/// Puts a text into the label on its object, once, in the outline font.
class LocalizationText : public Component {
public:
    Asset<LocalizationData> textData;
    /// Which of the language's two fonts the label gets.
    bool outline = true;

    void Describe(Fields& f) override;

private:
    void OnStart() override;
};

}  // namespace vx
