#pragma once

#include "core/save/records/UserOffer.h"
#include "engine/scene/Component.h"

namespace vx {

/// Holds the offer popups.
class UserOfferPopupGroup : public Component {
    // TODO(shop): the offers.
public:
    /// The place of the next code in the player's list.
    int openOfferID = 0;

    void ShowOpenOffer(UserType) {}
    void ShowReoffer(UserType) {}
    void ShowScreen(int /*id*/) {}
};

}  // namespace vx
