#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vx {

class Button;
class CurrencyPanel;
class SettingPopup;

/// The top bar: the balances and the settings button.
class TopPanel : public Component {
public:
    /// The counters' "+" buttons.
    std::vector<Ref<Button>> addBtns;
    Ref<Button> btnSettings;
    Ref<CurrencyPanel> currencyPanel;
    Ref<SettingPopup> settingPopup;

    void Describe(Fields& f) override;

    void SetTopButton(bool activeSettingBtn, bool activeCurrencyPanel);
    /// The "+" buttons answer only once the shop is unlocked.
    void SetButtons();
    void OnClick_SettingBtn();

private:
    void OnEnable() override { SetButtons(); }
};

}  // namespace vx
