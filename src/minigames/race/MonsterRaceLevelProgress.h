#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vx {

class Image;
class Label;
class ProgressBar;

/// One track of the group on the intro's progress strip.
struct LevelProgress {
    Ref<Object> levelHolder;
    Ref<Image> levelFilter;
    Ref<Label> levelText;

    void Describe(Fields& f);
};

/// The track number and where it stands in its group of tracks: done ones filled, the current one filling.
class MonsterRaceLevelProgress : public Component {
public:
    Ref<Label> levelText;
    float delayProgressUpdateTime = 0.3f;
    float updateProgressDuration = 0.4f;
    Ref<ProgressBar> progressBar;
    /// Their count is the size of a group; at least two.
    std::vector<LevelProgress> levelProgress;

    void Describe(Fields& f) override;
    void Validate() const override;
    void Init(int level);

private:
    Routine IEFillCurrent(bool delayed);

    float _currentProgress = 0;
    int _currentLevelProgress = 0;
};

}  // namespace vx
