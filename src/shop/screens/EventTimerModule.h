#pragma once

#include "shop/screens/PackTimerModule.h"

namespace vx {

/// Tells whether a holiday event still runs: from the first tick until 00:00 of its end date. It never saves.
class EventTimerModule : public PackTimerModule {
public:
    int dd = 1;
    int mm = 1;
    int yy = 2000;

    void OnUpdateTimerFunc(DateTime now) override;
    bool HasEvent() const { return timerData.saleStatus == 1; }

    void Describe(Fields& f);
};

}  // namespace vx
