#pragma once

#include "playtest/session.h"

namespace playtest {

/// Runs the session's script. Reports a failure on standard error and returns false.
bool runScript(Session& session);

}  // namespace playtest
