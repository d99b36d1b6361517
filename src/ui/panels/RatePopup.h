#pragma once

#include <vector>

#include "ui/BasePopup.h"

namespace vx {

class ComingSoonPopup;

/// Asks for a rating, and leads a player who gives four or five stars to the store. A rating is thanked for.
class RatePopup : public BasePopup {
public:
    std::vector<Ref<Object>> stars;
    /// Shown once a rating is given; the screen that holds both popups sets it.
    Ref<ComingSoonPopup> thanksPopup;
    /// The last star chosen, counted from 0. Until one is, it counts as the best.
    int rateIndex = 5;

    void Describe(Fields& f) override;

    void OnClickStar(int index);
    /// The store's page is the configuration's "storeLink" followed by the application's identifier.
    void OnClick_Rate();
    void OnClick_Later() { Close(); }

private:
    void OnPreShow() override;
    Routine IEStarWave();

    RoutineHandle _wave;
};

}  // namespace vx
