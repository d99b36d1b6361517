#pragma once

#include "core/save/records/UserOffer.h"
#include "engine/scene/Component.h"

namespace vx {

/// Holds the offer popups.
class UserOfferPopupGroup : public Component {
    // TODO(shop): the offers.
public:
    void ShowOpenOffer(UserType) {}
};

}  // namespace vx
