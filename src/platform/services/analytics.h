#pragma once

#include <string>
#include <vector>

namespace services {

/// Records a named event. Whether events may be sent at all is the caller's business.
void logEvent(std::string name);
/// The latest events of this run, oldest first.
const std::vector<std::string>& loggedEvents();

}  // namespace services
