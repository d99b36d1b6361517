/*
 * Plays one tween sequence each time the panel has been shown, then hands control to the scene
 * manager's outro. Every element is first put into its starting state, so the sequence also works
 * on a repeated show.
 */
#include "minigames/race/MonsterRaceWinPanel.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "minigames/race/MonsterRaceSceneManager.h"

namespace vx {

VX_REGISTER(MonsterRaceWinPanel);

namespace {

// The title rises through these three anchored heights: in from below, rest, out above.
const Vec2 TITLE_START{0, -200};
const Vec2 TITLE_SHOW{0, 0};
const Vec2 TITLE_COMPLETE{0, 200};

}  // namespace

void MonsterRaceWinPanel::Describe(Fields& f) {
    BasePanel::Describe(f);
    f.Require("rectTransformTitle", rectTransformTitle);
    f.Require("textTitle", textTitle);
    f.Require("imageFlash", imageFlash);
}

void MonsterRaceWinPanel::OnAfterShow() {
    rectTransformTitle->SetAnchoredPosition(TITLE_START);
    textTitle->SetAlpha(0);
    imageFlash->SetColor(Color(1, 1, 1, 1));
    // Joined tweens run beside the one appended before them, so the whole takes 0.5 + 0.3 + 2 +
    // 0.7 = 3.5 seconds. The callback turns the spent white flash into transparent black, which
    // makes the last fade darken the screen.
    Tweens::Sequence(*this)
        .Append(Tweens::Fade(*imageFlash, 0, 0.5f).SetEase(Ease::OutQuad))
        .Append(Tweens::AnchoredMove(*rectTransformTitle, TITLE_SHOW, 0.3f).SetEase(Ease::OutCubic))
        .Join(Tweens::Fade(*textTitle, 1, 0.3f).SetEase(Ease::OutCubic))
        .AppendInterval(2)
        .AppendCallback([this] { imageFlash->SetColor(Color(0, 0, 0, 0)); })
        .Append(Tweens::AnchoredMove(*rectTransformTitle, TITLE_COMPLETE, 0.3f).SetEase(Ease::OutCubic))
        .Join(Tweens::Fade(*textTitle, 0, 0.3f))
        .Join(Tweens::Fade(*imageFlash, 1, 0.7f).SetEase(Ease::OutQuad))
        .OnComplete([] {
            if (MonsterRaceSceneManager* scene = MonsterRaceSceneManager::Instance().Get()) scene->OutroGame();
        });
}

}  // namespace vx
