/*
 * Sets up the attribution service in a fixed order when the component starts: debug flag, account,
 * purchase observer, then the service itself and last its ad revenue part. One listener, wrapped
 * by OnMainThread, takes the notices and writes each to the service's own log under a fixed label.
 */
#include "engine/fields/Fields.h"
#include "platform/services/Attribution.h"
#include "shop/OnMainThread.h"

namespace vx {
namespace {

std::string_view LabelOf(AttributionNotice notice) {
    switch (notice) {
        case AttributionNotice::PurchaseValidated: return "didReceivePurchaseRevenueValidationInfo";
        case AttributionNotice::PurchaseError: return "didReceivePurchaseRevenueError";
        case AttributionNotice::ConversionData: return "didReceiveConversionData";
        case AttributionNotice::ConversionError: return "didReceiveConversionDataWithError";
        case AttributionNotice::DeepLink: return "onAppOpenAttribution";
        case AttributionNotice::DeepLinkError: return "onAppOpenAttributionFailure";
    }
    // Reached only with a value outside the cases above; the log line then has an empty label.
    return {};
}

void LogNotice(AttributionNotice notice, const std::string& text) {
    Services::Get().GetAttribution().WriteLog(LabelOf(notice), text);
}

}  // namespace

/// Starts the attribution service with the account in the configuration. What the service finds out is only logged.
class AppsFlyerSetup : public Component {
public:
    bool isDebug = false;
    bool getConversionData = false;

    void Describe(Fields& f) override {
        f.Add("isDebug", isDebug);
        f.Add("getConversionData", getConversionData);
    }

private:
    void OnStart() override {
        const Configuration& configuration = Platform::Get().configuration;
        const Attribution::Listener listener = OnMainThread(LogNotice);
        Attribution& attribution = Services::Get().GetAttribution();
        attribution.SetDebug(isDebug);
        // Without getConversionData Init gets a null listener; the purchase observer below still
        // gets the real one.
        attribution.Init(configuration.Text("devKey"), configuration.Text("appID"),
                         getConversionData ? listener : nullptr);
        // The sandbox flag is fixed and does not follow isDebug.
        attribution.ObservePurchases(
            {.isSandbox = false, .reportsSubscriptions = true, .reportsPurchases = true, .listener = listener});
        attribution.Start();
        attribution.StartAdRevenue();
    }
};

VX_REGISTER(AppsFlyerSetup);

}  // namespace vx
