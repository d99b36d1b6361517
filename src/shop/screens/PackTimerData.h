#pragma once

#include <string>
#include <string_view>

#include "base/DateTime.h"

namespace vx {

class Fields;

/// The period a timed pack is in, kept in the settings store under the timer's name.
struct PackTimerData {
    /// 0 while the pack is at full price (no event), 1 during its sale (the event runs).
    int saleStatus = 0;
    /// When the period ends, as a saved date; empty when unset.
    std::string timeComplete;

    /// The stored record. A value that is absent, empty or does not decode, or whose date does not, gives a new
    /// record at full price for seven days from now.
    static PackTimerData LoadData(std::string_view dataName);
    void SaveData(std::string_view dataName) const;
    /// The earliest date when unset.
    DateTime GetTimeComplete() const;
    /// Flips the status and saves.
    void SetSaleStatus(std::string_view dataName);
    void SetSaleStatus(int status) { saleStatus = status; }
    void SetTimeComplete(std::string_view dataName, DateTime datetimeComplete);

    void Describe(Fields& f);
};

}  // namespace vx
