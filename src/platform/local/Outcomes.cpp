/*
 * Holds scripted answers in the order they were added. Add turns words into enum values if need be
 * and rejects pairs that make no sense; Take later removes the first entry that fits the asking
 * call.
 */
#include "platform/local/Outcomes.h"

#include <algorithm>
#include <array>
#include <span>

#include "base/Error.h"

namespace vx {
namespace {

// Both tables are indexed by enum value, so their order must match ServiceName and Outcome.
constexpr std::array<std::string_view, 5> SERVICE_WORDS = {"store", "ads", "app-open", "analytics", "config"};
constexpr std::array<std::string_view, 7> OUTCOME_WORDS = {"succeed",     "cancel", "no fill", "fail",
                                                           "close early", "never",  "refuse"};

// The position of the word becomes the enum value: "no fill" is at index 2, which is
// Outcome::NoFill. An unknown word throws and lists the valid ones.
template <class E>
E FromWord(std::string_view word, std::span<const std::string_view> words) {
    const auto found = std::ranges::find(words, word);
    Expect(found != words.end(), "expected one of {}, found \"{}\"", fmt::join(words, ", "), word);
    return static_cast<E>(found - words.begin());
}

bool CanEndIn(ServiceName service, Outcome outcome) {
    const bool showsAds = service == ServiceName::Ads || service == ServiceName::AppOpen;
    switch (outcome) {
        case Outcome::Cancel: return service == ServiceName::Store || service == ServiceName::Config;
        case Outcome::NoFill:
        case Outcome::CloseEarly: return showsAds;
        case Outcome::Refuse: return showsAds || service == ServiceName::Store;
        // Succeed, Fail and Never are open to every service.
        default: return true;
    }
}

}  // namespace

void Outcomes::Add(ServiceName service, Outcome outcome) {
    Expect(CanEndIn(service, outcome), "\"{}\" is no outcome of \"{}\"", OUTCOME_WORDS[static_cast<int>(outcome)],
           SERVICE_WORDS[static_cast<int>(service)]);
    _waiting.emplace_back(service, outcome);
}

void Outcomes::Add(std::string_view service, std::string_view outcome) {
    const auto name = FromWord<ServiceName>(service, SERVICE_WORDS);
    Add(name, FromWord<Outcome>(outcome, OUTCOME_WORDS));
}

// Looks without using the entry up.
bool Outcomes::Has(ServiceName service, Outcome outcome) const {
    return std::ranges::count(_waiting, std::pair(service, outcome)) > 0;
}

// Entries that do not fit keep their place: with Refuse and then Cancel waiting for the store, a
// call that allows only Cancel gets it and Refuse stays. An empty result leaves the service to its
// own behaviour.
std::optional<Outcome> Outcomes::Take(ServiceName service, std::initializer_list<Outcome> possible) {
    const auto found = std::ranges::find_if(_waiting, [&](const auto& entry) {
        return entry.first == service && std::ranges::count(possible, entry.second) > 0;
    });
    if (found == _waiting.end()) return std::nullopt;
    const Outcome outcome = found->second;
    _waiting.erase(found);
    return outcome;
}

}  // namespace vx
