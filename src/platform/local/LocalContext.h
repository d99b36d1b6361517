#pragma once

#include <functional>
#include <map>
#include <memory>

#include "platform/local/EventLog.h"
#include "platform/local/Outcomes.h"
#include "platform/local/Presenters.h"

namespace vx {

class Platform;

/// What the local services share.
class LocalContext {
public:
    /// How long a call that must be answered waits for an answer that never comes.
    static constexpr double TIMEOUT_SECONDS = 8;

    explicit LocalContext(Platform& owner);

    /// Runs the action through the dispatcher, after that many real seconds.
    void Later(std::function<void()> action, double seconds = 0);
    /// Wraps a callback so that it does nothing once the services are gone.
    template <class Callback>
    auto Guard(Callback callback) const {
        return [life = std::weak_ptr(_life), callback = std::move(callback)](auto&&... args) {
            if (!life.expired()) callback(args...);
        };
    }
    /// Throws when the service has been told to refuse its next call.
    void RefuseIfTold(ServiceName service);
    void Update(double realSeconds);

    Platform& platform;
    Outcomes outcomes;
    EventLog events;
    /// Null while the game has lent none; purchases and ads then fail.
    StorePresenter* storePresenter = nullptr;
    AdPresenter* adPresenter = nullptr;

private:
    std::shared_ptr<bool> _life = std::make_shared<bool>();
    std::multimap<double, std::function<void()>> _timers;
    double _now = 0;
};

}  // namespace vx
