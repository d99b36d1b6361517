#pragma once

#include <string_view>

#include "quest/steps/StoryQuestStep.h"

namespace vx {

/// A step that ends a stage with a full-screen popup of its own. The stage is saved when the popup opens and the
/// next one shows once the player has closed it, so a player who quits meanwhile keeps what the popup announced.
class PopupQuestStep : public StoryQuestStep {
public:
    /// The popup, inside the step's template, with a close button bound to the step.
    Ref<Object> canvas;

    void Describe(Fields& f) override;
    void Validate() const override;

protected:
    /// Shows the popup and, once it is closed, the next stage. A step shows its popup once.
    void StartPopup();
    void ClosePopup() { _isShow = false; }
    /// The step's operation that the popup's button must call.
    virtual std::string_view CloseOperation() const = 0;
    virtual void OnPopupShown() {}
    virtual void OnPopupHidden() {}

private:
    Routine IEPopup();
    Routine IEShowPopup();

    bool _isShow = true;
};

}  // namespace vx
