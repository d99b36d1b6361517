#pragma once

#include "engine/scene/Callbacks.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace vx {

class Label;

/// Counts the label on its object up or down to the balance of one currency.
class GameMoney : public Component {
public:
    enum class Type { Coin, Food, Diamond };

    Type type = Type::Coin;
    Ref<Label> amount;

    void Describe(Fields& f) override;

    /// Starts a count from where the last one ends.
    void MoneyChangedFunc(int values);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    int Balance() const;
    Callbacks<int>& BalanceChanged() const;
    void Write(int value);

    int _currency = 0;
    Tween _currencyTweener;
};

}  // namespace vx
