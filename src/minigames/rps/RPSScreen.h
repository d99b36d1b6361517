#pragma once

#include "engine/assets/Asset.h"
#include "ui/BaseScreen.h"

namespace vx {

class RPSDataSO;
struct RPSAreaDataRuntime;

/// Rock-paper-scissors for a stake.
class RPSScreen : public BaseScreen {
    // TODO(minigames): the betting.
public:
    using BaseScreen::Init;
    void Init(const Asset<RPSDataSO>&, RPSAreaDataRuntime&) {}
};

}  // namespace vx
