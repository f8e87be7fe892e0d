#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/services/settings_file.h"

namespace settings {

/// The folder that keeps the settings: it is held against other running copies, has a spare copy of the
/// file, and recovers from a damaged one. What goes wrong becomes a message for the player.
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

    const std::string& problem() const { return problem_; }

private:
    bool hold();
    Values openOrRecover();
    Values recover();
    Values readWithoutWriting() const;
    void reportUnwritable(const std::string& reason);

    std::filesystem::path folder_;
    int lock_ = -1;             ///< Descriptor of the lock file, which the system frees when the process ends.
    std::optional<File> file_;  ///< Absent when this run cannot save.
    bool lastSaveFailed_ = false;
    std::string problem_;
};

}  // namespace settings
