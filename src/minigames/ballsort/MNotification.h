#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vx {

/// Asks the host for two daily reminders each time the game goes to the background.
class MNotification : public Component {
public:
    static inline const std::string HOUR_NOON = "12:00:00";
    static inline const std::string HOUR_DINNER = "20:00:00";
    static inline const std::string TITLE = "Vornix Sort";
    static inline const std::string TEXT = "Open the game and solve puzzle with friends";
    int startTime = 0;

    void Describe(Fields& f) override;
    void OnFocus(bool hasFocus) override;
};

}  // namespace vx
