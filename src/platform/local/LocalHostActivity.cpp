/*
 * Turns each host call into a "host" event named after its method, and answers queries by the name
 * alone, whatever the arguments.
 */
#include "platform/local/LocalHostActivity.h"

namespace vx {

void LocalHostActivity::Call(std::string_view method, const std::vector<Json>& arguments) {
    _context.events.Append("host", method, {{"arguments", Json::Array(arguments.begin(), arguments.end())}});
}

bool LocalHostActivity::CallBool(std::string_view method, const std::vector<Json>& arguments) {
    Call(method, arguments);
    return method == "isNetworkEnabled";
}

}  // namespace vx
