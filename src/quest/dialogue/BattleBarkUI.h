#pragma once

#include <string>
#include <vector>

#include "core/template/Singleton.h"

namespace vx {

// TODO(quest): the panels, their typing and fading.
/// The battle's message log.
class BattleBarkUI : public Singleton<BattleBarkUI> {
public:
    /// Posts the dialog text of `key` with the names as its placeholders {0}, {1} and {2}.
    static void Show(std::string_view key, std::vector<std::string> names);
    /// Whether every message has gone. A battle step that shows one waits for this.
    static bool IsEmpty();
};

}  // namespace vx
