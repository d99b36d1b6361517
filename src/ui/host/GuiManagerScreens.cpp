/*
 * Creates, swaps and hides the host's full screens. A request goes from Show through
 * SetActiveScreen into the scene loader, whose job starts ActiveScreenAsync; that loads the
 * template and hands it to Activate, which copies it if needed, hides the others and switches the
 * wanted one on. The operation's progress carries the outcome back, and only a value of 1 lets the
 * caller's callback run. Preload uses the same Copy and Install, so a screen made ahead of time
 * differs only in being left hidden.
 */
#include "core/data/AddressableAssetManager.h"
#include "core/services/AudioManager.h"
#include "core/startup/SingletonSceneManager.h"
#include "engine/render/Camera.h"
#include "ui/BaseScreen.h"
#include "ui/host/GuiManager.h"
#include "ui/host/ScreenKind.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

constexpr float MUSIC_FADE_SECONDS = 1;
constexpr std::array PRELOADED{GUIScreenType::HomeScreen, GUIScreenType::ShopScreenIAP, GUIScreenType::BattleScreen};

AsyncHandle GuiManager::InitAsync() {
    const AsyncHandle operation = MakeAsyncHandle();
    StartTask(Preload(this, operation));
    return operation;
}

Task<Template<BaseScreen>> GuiManager::TaskLoadScene(Template<BaseScreen> screenAsset) {
    if (!screenAsset) Log::Error("a screen has no template");
    return AddressableAssetManager::LoadAssetAsync(std::move(screenAsset));
}

Routine GuiManager::Preload(Ref<GuiManager> self, AsyncHandle operation) {
    for (const GUIScreenType type : PRELOADED) {
        const ScreenKind& kind = *ScreenKind::Of(type);
        const auto loaded = co_await TaskLoadScene(kind.Descriptor().screenAsset);
        // Guarded for each screen, so that a fault in one does not keep the loop from the next, or
        // from completing the operation.
        Log::Catch("screen preload", [&] {
            if (loaded) self->Install(kind, self->Copy(kind, loaded)).SetActive(false);
        });
    }
    operation->Complete();
}

void GuiManager::Show(GUIScreenType val, Action onOpen) {
    const ScreenKind* kind = ScreenKind::Of(val);
    // None has no kind and the battle screen no volume, so both leave the music as it is. The fade
    // starts now, even if the change itself has to wait in the queue.
    if (kind && kind->music) AudioManager::Instance()->TweeningBGMusicVolumn(*kind->music, MUSIC_FADE_SECONDS);
    SetActiveScreen(val, std::move(onOpen));
}

void GuiManager::SetActiveScreen(GUIScreenType val, Action onActive) {
    const AsyncHandle operation = MakeAsyncHandle();
    // The task has no owner: a routine of the host's would die, and block touches for good, under a minigame's scene.
    const auto change = [self = Ref(this), val, operation] {
        StartTask(ActiveScreenAsync(self, val, operation));
        return operation;  // NOLINT(performance-no-automatic-move): a copy; the lambda keeps its own.
    };
    const auto finish = [operation, onActive = std::move(onActive)] {
        if (operation->Progress() == 1) Call(onActive);
    };
    SingletonSceneManager::Instance()->DoCustomAsyncOperationTopLoadBar(change, finish);
}

Routine GuiManager::ActiveScreenAsync(Ref<GuiManager> self, GUIScreenType val, AsyncHandle operation) {
    try {
        if (const ScreenKind* kind = ScreenKind::Of(val)) {
            const auto loaded = co_await TaskLoadScene(kind->Descriptor().screenAsset);
            if (loaded) self->Activate(*kind, loaded);
            // Set after Activate, so a throw in there leaves the progress short of 1 and the
            // callback is dropped.
            operation->SetProgress(loaded ? 1 : 0);
        } else {
            self->SetOffAllScreen();
            operation->SetProgress(1);
        }
    } catch (const std::exception& error) {
        Log::Error("screen change: {}", error.what());
    }
    // Also reached after a caught exception, as the job has to end whether or not the screen came
    // up.
    operation->SetIsDone(true);
}

void GuiManager::Activate(const ScreenKind& kind, const Template<BaseScreen>& loaded) {
    // A screen already marked for destruction counts as missing and gets a fresh copy.
    const BaseScreen* existing = kind.slot.get(*this);
    // The copy is made first, so that a faulty template leaves the old screen up.
    std::unique_ptr<Object> copy = existing && !existing->GetObject().IsDoomed() ? nullptr : Copy(kind, loaded);
    // Copy has already pointed the field at the new object, so this may switch that off too;
    // Install switches it on again.
    SetOffAllScreen();
    if (copy) Install(kind, std::move(copy));
    // The bars first, so that what the screen shows as it comes back, such as a line still being said, has the
    // last word on them.
    SetActiveTopMenu(kind.Descriptor().isEnableTop);
    SetActiveBottomMenu(kind.Descriptor().isEnableBottom);
    // Install leaves a new screen disabled, so its shown hook waits for SetEnabled. A returning
    // one was merely deactivated and gets the hook from SetActive.
    kind.slot.get(*this)->SetActive(true);
    kind.slot.get(*this)->SetEnabled(true);
    SetTopMenu(kind.type);
    SetBottomMenu(kind.type);
}

std::unique_ptr<Object> GuiManager::Copy(const ScreenKind& kind, const Template<BaseScreen>& loaded) {
    std::unique_ptr<Object> copy = Clone(loaded.Prototype().GetObject());
    // Throws when the root lacks the right class; the copy is still owned here and is destroyed on
    // the way out.
    kind.slot.fill(*this, *copy);
    return copy;
}

BaseScreen& GuiManager::Install(const ScreenKind& kind, std::unique_ptr<Object> copy) {
    // Read through the host's field, so Copy must have filled it first.
    BaseScreen& screen = *kind.slot.get(*this);
    Object& holder =
        kind.type == GUIScreenType::SortGameScreen ? GameplaySceneManager::Instance()->GetObject() : *screenHolder;

    // Has to come before the object is adopted and activated, or the shown hook would run ahead of
    // Init.
    screen.SetEnabled(false);
    holder.Adopt(std::move(copy)).SetActive(true);
    Log::Catch("screen set-up", [&] { screen.Init(kind.Descriptor()); });
    return screen;
}

void GuiManager::SetOffAllScreen() {
    for (const ScreenKind& kind : ScreenKind::All()) {
        BaseScreen* screen = kind.slot.get(*this);
        if (screen && kind.type != GUIScreenType::SortGameScreen) screen->SetActive(false);
    }
    SetActiveTopMenu(false);
    SetActiveBottomMenu(false);
}

void GuiManager::OnLateUpdate() {
    const BaseScreen* shown = ActiveScreen();
    const ScreenKind* kind = nullptr;
    for (const ScreenKind& candidate : ScreenKind::All())
        if (candidate.slot.get(*this) == shown) kind = &candidate;
    // With no screen up, `shown` is null and matches every empty slot, so `kind` may point at an
    // unrelated row. Testing `shown` as well keeps that row out of the decision.
    Camera* const world = shown && kind && kind->Descriptor().coversWorld ? Camera::Main() : nullptr;
    if (_coveredCamera.Get() == world) return;
    // When the main camera changes from one to another under a covering screen, the first loses
    // its mark here before the second gets it.
    if (_coveredCamera) _coveredCamera->isCovered = false;
    _coveredCamera = world;
    if (world) world->isCovered = true;
}

void GuiManager::OnDisable() {
    // A disabled host gets no more late updates, so the mark has to be taken off here or it would
    // stay.
    if (_coveredCamera) _coveredCamera->isCovered = false;
    _coveredCamera = nullptr;
}

BaseScreen* GuiManager::ActiveScreen() const {
    // If two screens are on, the one with the earlier row in the table wins.
    for (const ScreenKind& kind : ScreenKind::All()) {
        BaseScreen* screen = kind.slot.get(*this);
        if (screen && screen->IsActive()) return screen;
    }
    return nullptr;
}

}  // namespace vx
