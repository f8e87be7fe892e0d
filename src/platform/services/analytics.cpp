/*
 * Keeps events in the same bounded record as the service requests, under their own kind.
 */
#include "platform/services/analytics.h"

#include "platform/services/requests.h"

namespace services {

void logEvent(std::string name) { record(Request::Analytics, std::move(name)); }

const std::vector<std::string>& loggedEvents() { return asked(Request::Analytics); }

}  // namespace services
