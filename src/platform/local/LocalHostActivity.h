#pragma once

#include "platform/local/LocalContext.h"
#include "platform/services/HostActivity.h"

namespace vx {

/// Notes each call in the event log. The queries answer as a host with a network and without ads of its own would.
class LocalHostActivity : public HostActivity {
public:
    explicit LocalHostActivity(LocalContext& context) : _context(context) {}

    bool IsBound() const override { return true; }
    void Call(std::string_view method, const std::vector<Json>& arguments) override;
    bool CallBool(std::string_view method, const std::vector<Json>& arguments) override;

private:
    LocalContext& _context;
};

}  // namespace vx
