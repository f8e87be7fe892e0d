#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The player's stored values. A key that was never written, or holds another type, reads as the fallback.
/// Changes reach the disk at most a second later, and at a scene change, pause or quit.
namespace settings {

using Stored = std::variant<int, float, std::string>;

int getInt(std::string_view key, int fallback = 0);
float getFloat(std::string_view key, float fallback = 0);
std::string getString(std::string_view key, std::string_view fallback = {});
void setInt(std::string_view key, int value);
void setFloat(std::string_view key, float value);
void setString(std::string_view key, std::string_view value);
bool has(std::string_view key);
/// Every key that holds a value, in order.
std::vector<std::string> keys();
/// The value, of whatever type it is.
std::optional<Stored> get(std::string_view key);

/// Writes the changed values in one transaction. Free when nothing changed.
void flush();

/// Replaces the values in memory, where they otherwise only live, by those kept in `folder`, and keeps
/// them there from now on. Never fails: returns `problem()`.
std::string open(const std::string& folder);

/// Flushes, waiting longer for the file, lets go of the folder and forgets every value. Returns what the player must
/// be told when the last changes could not be saved, or nothing.
std::string close();

/// What the player should be told about the saved progress, or nothing when all is well.
const std::string& problem();

}  // namespace settings
