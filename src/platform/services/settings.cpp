/*
 * Keeps typed values in memory and tracks which of them must still reach the disk. Setters change
 * the map at once and queue each real change in a second map. `flush` hands that queue to the
 * `SaveFolder`, while `open` and `close` replace folder and values together.
 */
#include "platform/services/settings.h"

#include <optional>

#include "platform/services/save_folder.h"
#include "platform/services/settings_watch.h"

namespace settings {
namespace {

/// The values in memory and the folder behind them. It outlives an app instance, as the disk would.
struct Store {
    Values values;
    // One entry per key, so setting a key to 1 and then to 2 before a flush writes only the 2.
    Values unsaved;
    std::optional<SaveFolder> folder;
};

Store& store() {
    static Store instance;
    return instance;
}

// A value of another type gives null: after `setInt("a", 1)`, `getFloat("a", 0.5f)` returns 0.5.
template <class T>
const T* find(std::string_view key) {
    if (watcher().onRead) watcher().onRead(key);
    const auto found = store().values.find(key);
    return found == store().values.end() ? nullptr : std::get_if<T>(&found->second);
}

template <class Kept, class T>
void set(std::string_view key, T value) {
    // The same number under another type still counts as a change. This lookup also reports a read
    // to the watcher.
    if (const Kept* old = find<Kept>(key); old && *old == value) return;
    // Called before the maps change, so the watcher can still read the old value.
    if (watcher().onChange) watcher().onChange(key, Kept(value));
    store().values[std::string(key)] = Kept(value);
    store().unsaved[std::string(key)] = Kept(value);
}

}  // namespace

Watcher& watcher() {
    static Watcher instance;
    return instance;
}

int getInt(std::string_view key, int fallback) {
    const int* value = find<int>(key);
    return value ? *value : fallback;
}

float getFloat(std::string_view key, float fallback) {
    const float* value = find<float>(key);
    return value ? *value : fallback;
}

std::string getString(std::string_view key, std::string_view fallback) {
    const std::string* value = find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void setInt(std::string_view key, int value) { set<int>(key, value); }

void setFloat(std::string_view key, float value) { set<float>(key, value); }

void setString(std::string_view key, std::string_view value) { set<std::string>(key, value); }

bool has(std::string_view key) { return store().values.contains(key); }

std::vector<std::string> keys() {
    std::vector<std::string> all;
    for (const auto& entry : store().values) all.push_back(entry.first);
    return all;
}

std::optional<Stored> get(std::string_view key) {
    const auto found = store().values.find(key);
    return found == store().values.end() ? std::nullopt : std::optional(found->second);
}

void flush() {
    Store& self = store();
    if (self.unsaved.empty()) return;
    // A failed save keeps the queue for the next flush; without a folder the values live in memory
    // only.
    if (!self.folder || self.folder->save(self.unsaved)) self.unsaved.clear();
}

std::string open(const std::string& folder) {
    // Pending changes belong to the previous folder and must not reach the new one.
    close();
    store().values = store().folder.emplace(folder).load();
    return problem();
}

std::string close() {
    Store& self = store();
    std::string lost;
    if (self.folder && !self.unsaved.empty()) lost = self.folder->saveLast(self.unsaved);
    self.folder.reset();
    self.values.clear();
    self.unsaved.clear();
    return lost;
}

// The reference may dangle after `close` or `open`, which destroy the folder that owns the text.
const std::string& problem() {
    static const std::string none;
    return store().folder ? store().folder->problem() : none;
}

}  // namespace settings
