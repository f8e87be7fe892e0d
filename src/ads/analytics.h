#pragma once

#include <string>

/// The gate through which every analytics event goes.
namespace analytics {

/// Whether the advert service reports a network and allows analytics.
bool allowed();
/// Sends the event and mirrors it to the log, whatever the gate says.
void send(const std::string& event);
/// Sends the event if the gate is open. There is no retry.
void report(const std::string& event);

}  // namespace analytics
