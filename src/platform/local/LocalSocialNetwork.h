/*
 * Writes one "init" event however often Init is called, because the exchange that tests the flag
 * also sets it.
 */
#pragma once

#include <utility>

#include "platform/local/LocalContext.h"
#include "platform/services/SocialNetwork.h"

namespace vx {

/// Notes the start in the event log.
class LocalSocialNetwork : public SocialNetwork {
public:
    explicit LocalSocialNetwork(LocalContext& context) : _context(context) {}

    void Init() override {
        if (!std::exchange(_isStarted, true)) _context.events.Append("social", "init");
    }

private:
    LocalContext& _context;
    bool _isStarted = false;
};

}  // namespace vx
