#pragma once

namespace vx {

class Fields;

/// Tutorial flags, unlocked buttons and notification dots. They are read and assigned like plain values; any
/// assignment, even of the same value, has the next save write the file.
class OtherDataRuntime {
public:
    template <class T>
    class Flag {
    public:
        explicit Flag(T value) : _value(value) {}
        Flag(const Flag&) = default;

        operator T() const { return _value; }
        void operator=(T value) {
            _value = value;
            _isChanged = true;
        }

    private:
        friend OtherDataRuntime;
        /// Only for replacing the whole record: it would not count as a change.
        Flag& operator=(const Flag&) = default;

        T _value;
        bool _isChanged = false;
    };

    // A tutorial's flag is true while it is still to be shown.
    Flag<bool> tutBattle{true};
    Flag<bool> tutCatch{true};
    /// The step reached in the egg tutorial.
    Flag<int> tutEgg{0};
    Flag<bool> tutSkill{true};
    Flag<bool> tutSuperCrit{true};
    Flag<bool> tutSwap{true};
    Flag<bool> tutTarget{true};
    /// No battle has been won yet.
    Flag<bool> firstBattle{true};
    Flag<bool> tutEvo{true};
    Flag<bool> tutMove{true};
    Flag<bool> tutSpeedUpGame{true};

    Flag<bool> showAchievementBtn{false};
    Flag<bool> showDailyBtn{false};
    Flag<bool> showShopIAPBtn{false};
    Flag<bool> showJourneyBtn{true};
    Flag<bool> showUpgradeBtn{false};
    Flag<bool> showBagBtn{false};
    Flag<bool> showMapBtn{false};

    Flag<bool> notifyMonsterDex{false};
    Flag<bool> notifyDaily{false};
    Flag<bool> notifyAchievement{false};
    Flag<bool> notifyUpgrade{false};
    Flag<bool> notifyQuest{false};
    Flag<bool> notifyMap{false};

    /// A flag has been assigned since the record was loaded or written.
    bool IsChanged() const;
    void MarkWritten();

    void Describe(Fields& f);

private:
    template <class Self, class Visit>
    static void ForEachFlag(Self& self, Visit visit);
};

}  // namespace vx
