#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/services/settings_file.h"

namespace settings {

/// The folder that keeps the settings: it is held against other running copies, has a spare copy of the
/// file, and recovers from a damaged or missing one. What goes wrong becomes a message for the player.
class SaveFolder {
public:
    explicit SaveFolder(std::filesystem::path folder);
    ~SaveFolder();
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    /// Takes hold of the folder and returns the best values that it can give.
    Values load();
    /// Stores all of `changes` or none. Returns false when they should be offered again later.
    bool save(const Values& changes);
    /// The save before the game ends: it waits longer for the file and, failing that, keeps `changes` in a file of
    /// their own, which the next start takes in. Returns what the player must be told, or nothing.
    std::string saveLast(const Values& changes);

    const std::string& problem() const { return problem_; }

private:
    bool hold();
    bool stillHeld();
    Values openOrRecover();
    Values recover(const std::string& what);
    void takeInUnsaved(Values& values);
    void refreshSpare(const Values& values);
    Values readWithoutWriting() const;
    std::filesystem::path keepAside(const std::filesystem::path& path) const;
    void reportUnsaved(const std::string& reason, bool busy);

    std::filesystem::path folder_;
    int handle_ = -1;           ///< The folder itself, locked; the system frees it when the process ends.
    bool held_ = false;         ///< This run holds the folder, so that it may write there.
    std::optional<File> file_;  ///< Absent while this run cannot save.
    bool lastSaveFailed_ = false;
    std::string lastReason_;  ///< Why the last save failed.
    std::string problem_;
};

/// Raises an error that says why the folder cannot keep the saved progress and what to do, unless it can.
void requireUsableFolder(const std::filesystem::path& folder);

}  // namespace settings
