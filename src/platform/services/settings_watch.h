#pragma once

#include <functional>

#include "platform/services/settings.h"

namespace settings {

/// Lets a tool follow the use of the store. Either call may be absent.
struct Watcher {
    std::function<void(std::string_view key)> onRead;
    /// Called before the new value can reach the disk.
    std::function<void(std::string_view key, const Stored& value)> onChange;
};

Watcher& watcher();

}  // namespace settings
