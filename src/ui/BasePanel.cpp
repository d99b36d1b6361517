/*
 * Runs a panel's opening and closing as routines that wait for `isShow` to change, with touches
 * blocked meanwhile.
 */
#include "ui/BasePanel.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(BasePanel);

void BasePanel::Describe(Fields& f) {
    f.Add("blockPanel", _blockPanel);
}

void BasePanel::Show(Action onPreShow, Action onAfterShow) {
    // Set to the opposite of the goal before the hook runs, since the hook may change it at once;
    // set afterwards, it would undo that and the routine would keep waiting.
    isShow = false;
    SetActive(true);
    Block(true);
    OnPreShow();
    Call(std::move(onPreShow));
    StartRoutine(IEShow(std::move(onAfterShow)));
}

void BasePanel::Close(Action onPreClose, Action onAfterClose) {
    // Makes IEClose wait until OnPreClose or a later animation clears it.
    isShow = true;
    Block(true);
    OnPreClose();
    Call(std::move(onPreClose));
    StartRoutine(IEClose(std::move(onAfterClose)));
}

Routine BasePanel::IEShow(Action onAfterShow) {
    co_await Until([this] { return isShow; });
    Log::Info("Show Panel");
    Block(false);
    OnAfterShow();
    Call(onAfterShow);
}

Routine BasePanel::IEClose(Action onAfterClose) {
    co_await Until([this] { return !isShow; });
    Log::Info("Close Panel");
    SetActive(false);
    OnAfterClose();
    Call(onAfterClose);
}

void BasePanel::Block(bool isBlocked) {
    if (_blockPanel) _blockPanel->SetActive(isBlocked);
}

}  // namespace vx
