#pragma once

#include "engine/scene/Callbacks.h"
#include "engine/scene/Component.h"

namespace vx {

/// A panel inside a screen that may play an intro or an outro. Showing ends once `isShow` is set and closing once it
/// is cleared, so a subclass overrides a "pre" hook and changes the flag when its animation is over.
class BasePanel : public Component {
public:
    bool isShow = false;

    void Describe(Fields& f) override;

    void Show(Action onPreShow = {}, Action onAfterShow = {});
    void Close(Action onPreClose = {}, Action onAfterClose = {});

protected:
    virtual void OnPreShow() { isShow = true; }
    virtual void OnAfterShow() {}
    virtual void OnPreClose() { isShow = false; }
    virtual void OnAfterClose() {}

    /// Optional. Swallows touches during the animations.
    Ref<Object> _blockPanel;

private:
    Routine IEShow(Action onAfterShow);
    Routine IEClose(Action onAfterClose);
    void Block(bool isBlocked);
};

}  // namespace vx
