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
    FileError(const std::string& message, bool isDamaged) : runtime_error(message), damaged(isDamaged) {}

    bool damaged;  ///< The fault lies in the file's contents rather than in the access to it.
};

/// One SQLite file of settings. Every operation throws `FileError` when it fails.
class File {
public:
    enum class Access { Read, Write, Create };

    File(const std::filesystem::path& path, Access access);

    /// Checks the whole file and returns its values.
    Values read();
    /// Stores all of `changes` or none.
    void write(const Values& changes);

    /// Puts a new file holding `values` at `path` in one step, in place of whatever was there.
    static void replace(const std::filesystem::path& path, const Values& values);

private:
    void execute(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace settings
