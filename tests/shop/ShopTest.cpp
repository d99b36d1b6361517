/*
 * Sets up the shop services for tests and turns the event log into comparable text. Store replies
 * are queued in the local services, and Settle then steps frames until they are delivered.
 */
#include "shop/ShopTest.h"

#include <fstream>

#include "core/services/DeviceChecking.h"
#include "core/services/WaitAdsScreen.h"
#include "platform/local/LocalServices.h"

namespace vx {

void ShopTest::Script(ServiceName service, Outcome outcome, int times) {
    while (times-- > 0) FindLocalServices()->outcomes.Add(service, outcome);
}

bool ShopTest::IsWaiting() {
    return Ads().waitScreen->IsActive();
}

void ShopTest::CreateServices() {
    Place<DeviceChecking>();
    Template<>("services/services").Instantiate();
}

void ShopTest::Relaunch() {
    RestartGame();
    CreateServices();
}

void ShopTest::StartServices() {
    Tracker().InitRemoteConfig();
    Purchases().Init();
    Settle();
    Ads().LoadAds({}, 0);
    Settle();
}

// The reply is queued before the purchase, which needs it once frames run.
void ShopTest::Buy(ShopProductNames product, Outcome outcome) {
    Script(ServiceName::Store, outcome);
    Purchases().BuyPackage(product, countCall);
    Settle();
}

// Rereads the whole log on each call and skips the lines counted by earlier calls.
ShopTest::Lines ShopTest::TakeEvents(std::string_view part) {
    std::ifstream file(platform->dataFolder / "events.jsonl");
    Lines lines;
    int count = 0;
    for (std::string text; std::getline(file, text);) {
        if (++count <= _eventsTaken) continue;
        const Json event = Json::Parse(text);
        std::string line = event.Get("name").AsText();
        if (line.find(part) == std::string::npos) continue;
        if (event.Get("service").AsText() != "analytics") line = event.Get("service").AsText() + " " + line;
        for (const auto& [key, value] : event.Get("params").AsObject()) line += " " + key + "=" + value.Dump();
        lines.push_back(line);
    }
    // Lines that did not match `part` count as taken too, so a later call does not return them.
    _eventsTaken = count;
    return lines;
}

}  // namespace vx
