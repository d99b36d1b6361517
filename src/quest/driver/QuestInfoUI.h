#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace vx {

class Image;
class Label;
struct QuestDataRuntime;

/// The home screen's quest banner: it slides the followed quest's title in and, a few seconds later, out again. A tap
/// shows or hides it.
class QuestInfoUI : public Component {
public:
    /// Where each line stands, anchored, when shown and when hidden.
    static constexpr Vec2 POS_SHOW_QUEST{500, 0};
    static constexpr Vec2 POS_HIDE_QUEST{450, 0};
    static constexpr double AUTO_HIDE_SECONDS = 3;

    /// Only a part of the layout.
    Ref<Object> questInfo;
    Ref<Image> questIcon;
    /// Its text is authored; only the title line is written.
    Ref<Label> textQuestName;
    Ref<Label> textQuestDescription;
    float timeShowQuestUI = 0.35f;
    float timeHideQuestUI = 0.35f;
    /// Between the first line's animation and the second's.
    float interval = 0.05f;

    void Describe(Fields& f) override;

    void Init();
    /// Shows the title of a main quest; any other keeps the text it had.
    void SetQuestIndicator(const QuestDataRuntime& questIndicator);
    void OnClick_ShowQuest();
    void DoShowQuest();
    void DoHideQuest();
    void SetHideQuest();
    void SetShowQuest();
    bool IsShown() const { return _isShow; }

private:
    /// Both lines, one after the other.
    Tween Slide(const Vec2& to, float alpha, float seconds);
    Routine IEHide();

    RoutineHandle _coHide;
    Tween _sequence;
    bool _isShow = false;
    double _delay = AUTO_HIDE_SECONDS;
};

}  // namespace vx
