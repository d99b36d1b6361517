/*
 * Keeps a label in step with one saved balance. Enabling subscribes to that currency's callback
 * and writes the balance at once; a later change starts a tween towards the new value. Both
 * subscribing and unsubscribing look the callback up by type, so type must not change while the
 * object is enabled.
 */
#include "ui/home/GameMoney.h"

#include "core/save/SavedData.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"

namespace vx {

constexpr float COUNT_SECONDS = 0.5f;

VX_REGISTER(GameMoney);

void GameMoney::Describe(Fields& f) {
    f.Add("type", type);
}

void GameMoney::OnCreate() {
    amount = GetObject().Require<Label>();
}

void GameMoney::OnEnable() {
    BalanceChanged().Add(this, &GameMoney::MoneyChangedFunc);
    _currency = Balance();
    Write(_currency);
}

void GameMoney::OnDisable() {
    BalanceChanged().Remove(this, &GameMoney::MoneyChangedFunc);
    // A count cut off here may leave a stale number, which OnEnable overwrites.
    _currencyTweener.Kill();
}

void GameMoney::MoneyChangedFunc(int) {
    // Ends a running count first: after 100 to 150, a change to 170 counts from 150.
    _currencyTweener.Complete();
    const int from = std::exchange(_currency, Balance());
    _currencyTweener = Tweens::Value(*this, from, _currency, COUNT_SECONDS, [this](int value) { Write(value); });
}

int GameMoney::Balance() const {
    if (type == Type::Coin) return UserData().Coin();
    return type == Type::Food ? UserData().Food() : UserData().Diamond();
}

Callbacks<int>& GameMoney::BalanceChanged() const {
    if (type == Type::Coin) return DataEvents().coinChangedCallback;
    return type == Type::Food ? DataEvents().foodChangedCallback : DataEvents().diamondChangedCallback;
}

void GameMoney::Write(int value) {
    amount->SetText(std::to_string(value));
}

}  // namespace vx
