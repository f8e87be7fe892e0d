#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/services/settings.h"

struct sqlite3;

namespace settings {

using Values = std::map<std::string, Stored, std::less<>>;

/// A settings file could not be read or written.
struct FileError : std::runtime_error {
    FileError(const std::string& message, bool isDamaged, bool isBusy = false)
        : runtime_error(message), damaged(isDamaged), busy(isBusy) {}

    bool damaged;  ///< The fault lies in the file's contents rather than in the access to it.
    bool busy;     ///< Another program holds the file for now.
};

/// One SQLite file of settings, sealed with a checksum of all its keys and values, so that a change made by anything
/// but the game is seen. Only a regular file is opened: a link, folder or pipe in its place counts as damage. Every
/// operation throws `FileError` when it fails.
class File {
public:
    enum class Access { Read, Write, Create };

    File(const std::filesystem::path& path, Access access);

    /// Checks the whole file and its seal, and returns its values. A file made before seals is accepted, and sealed
    /// when it is open for writing.
    Values read();
    /// Stores all of `changes` or none. Once the file was read or created.
    void write(const Values& changes);
    /// How long a read or write waits for another program that holds the file.
    void setPatience(int milliseconds);

    /// Puts a new file holding `values` at `path` in one step, in place of whatever was there.
    static void replace(const std::filesystem::path& path, const Values& values);

private:
    void execute(const char* sql);
    bool hasSeal();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
    Values values_;  ///< All that the file holds, which its seal covers.
    bool sealed_ = false;
};

/// The seal of a set of values: it changes with any key, type or value.
std::int64_t sealOf(const Values& values);

}  // namespace settings
