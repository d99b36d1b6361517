#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace vx {

enum class ServiceName { Store, Ads, AppOpen, Analytics, Config };

/// `Refuse` makes the call itself throw.
enum class Outcome { Succeed, Cancel, NoFill, Fail, CloseEarly, Never, Refuse };

/// The answers that the local services have been told to give in place of their own. Each is given once, to the next
/// call that can end that way.
class Outcomes {
public:
    /// Throws when the service cannot end that way.
    void Add(ServiceName service, Outcome outcome);
    /// The same in words, such as "app-open" and "no fill".
    void Add(std::string_view service, std::string_view outcome);

    bool Has(ServiceName service, Outcome outcome) const;
    /// Uses up the oldest of those that a call can end in.
    std::optional<Outcome> Take(ServiceName service, std::initializer_list<Outcome> possible);

private:
    std::vector<std::pair<ServiceName, Outcome>> _waiting;
};

}  // namespace vx
