#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Component.h"

namespace vx {

class Label;
class QuestItemDataAssetSO;
struct QuestDataRuntime;

/// The journal's row of the current main quest: its title, its step's line, and whether the markers lead to it.
class MainQuestUI : public Component {
public:
    using OnClickQuestInfo = std::function<void(const QuestItemDataAssetSO&, const QuestDataRuntime&)>;

    Ref<Label> textQuestTilte;
    Ref<Label> textQuestStep;
    Ref<Object> btnStartNavigate;
    Ref<Object> btnStopNavigate;

    void Describe(Fields& f) override;

    void Init(const QuestItemDataAssetSO& questDataSO, std::shared_ptr<QuestDataRuntime> questDataRuntime,
              OnClickQuestInfo onClickMainQuest);
    void Refresh();
    void OnClick_MainQuestInfo();
    void OnClick_StartNavigate();
    void OnClick_StopNavigate();

private:
    const QuestItemDataAssetSO* _questDataSO = nullptr;
    std::shared_ptr<QuestDataRuntime> _questDataRuntime;
    OnClickQuestInfo _onClickQuestInfo;
};

}  // namespace vx
