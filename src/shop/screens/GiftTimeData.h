#pragma once

#include <string>
#include <string_view>

#include "base/DateTime.h"

namespace vx {

class Fields;

/// The common box's free opens, kept in the settings store.
struct GiftTimeData {
    static constexpr int FREE_OPENS_A_DAY = 10;

    /// Free opens left today.
    int totalAdsOpen = FREE_OPENS_A_DAY;
    /// When the next free open is due, as a saved date; empty when none was taken.
    std::string timeComplete;
    /// The day that the count was last renewed, at 00:00.
    std::string currentDay;

    /// The stored record, or a new one when the value is absent or empty or does not decode, or either date does not.
    static GiftTimeData LoadData(std::string_view dataName);
    void SaveData(std::string_view dataName) const;
    /// Renews the count, and the player's daily offers with it, once a day has passed since `currentDay`.
    void CheckNewDay(std::string_view dataName);
    /// The earliest date when unset.
    DateTime GetTimeComplete() const;
    void SetTimeComplete(std::string_view dataName, DateTime datetimeComplete);
    void SetTotalAdsOpenComplete(std::string_view dataName, int val);

    void Describe(Fields& f);
};

}  // namespace vx
