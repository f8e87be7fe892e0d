/*
 * Reports events only while an advert service exists with both of its flags set, reading that gate
 * afresh at each report and queueing nothing.
 */
#include "ads/analytics.h"

#include "ads/service/advert_service.h"
#include "platform/services/analytics.h"

namespace analytics {

bool allowed() {
    const Ref<AdmobAdsManager> service = AdmobAdsManager::Instance;
    return service && service->Internet && service->Check_Firebase;
}

void send(const std::string& event) {
    services::logEvent(event);
    logging::info("FB_E:_{}", event);
}

void report(const std::string& event) {
    if (allowed()) send(event);
}

}  // namespace analytics
