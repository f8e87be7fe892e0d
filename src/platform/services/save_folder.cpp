#include "platform/services/save_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/core/error.h"

namespace settings {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "settings.db";
constexpr const char* kSpareName = "settings.spare.db";
constexpr const char* kUnsavedName = "settings.unsaved.db";
constexpr const char* kProbeName = "settings.probe";
/// The last save waits this long for a program that reads the file, and still ends the game within two seconds.
constexpr int kLastSaveMilliseconds = 1200;

constexpr const char* kAnotherCopy =
    "Another copy of the game is running. Progress made in this one will not be saved.";
constexpr const char* kBackToSpare = "It is back to where it stood when the game was last started.";
constexpr const char* kNoSpare = "There was no earlier copy, so the game starts afresh.";

/// What stands at a path, seen without following a link or opening it.
enum class Entry { Absent, File, Other };

Entry entryAt(const fs::path& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        if (errno == ENOENT) return Entry::Absent;
        throw std::system_error(errno, std::generic_category());
    }
    return S_ISREG(status.st_mode) ? Entry::File : Entry::Other;
}

std::optional<Values> tryRead(const fs::path& path) {
    try {
        return File(path, File::Access::Read).read();
    } catch (const FileError&) {
        return std::nullopt;
    }
}

void join(std::string& told, const std::string& more) {
    if (!told.empty()) told += ' ';
    told += more;
}

/// The identity of a folder, to tell whether a path still leads to the one that is held.
std::pair<dev_t, ino_t> identityOf(const struct stat& status) { return {status.st_dev, status.st_ino}; }

}  // namespace

SaveFolder::SaveFolder(fs::path folder) : folder_(std::move(folder)) {}

SaveFolder::~SaveFolder() {
    file_.reset();
    if (handle_ >= 0) ::close(handle_);
}

Values SaveFolder::load() {
    try {
        if (!hold()) {
            problem_ = kAnotherCopy;
            return readWithoutWriting();
        }
        Values values = openOrRecover();
        takeInUnsaved(values);
        refreshSpare(values);
        return values;
    } catch (const std::system_error& error) {
        reportUnsaved(error.code().message(), false);
    } catch (const FileError& error) {
        reportUnsaved(error.what(), error.busy);
    }
    // Saving is tried again with the next changes.
    file_.reset();
    return readWithoutWriting();
}

bool SaveFolder::save(const Values& changes) {
    if (!held_) return true;
    try {
        if (!stillHeld()) return true;
        if (std::exchange(lastSaveFailed_, false)) problem_.clear();
        if (!file_) openOrRecover();
        file_->write(changes);
    } catch (const std::system_error& error) {
        reportUnsaved(error.code().message(), false);
    } catch (const FileError& error) {
        reportUnsaved(error.what(), error.busy);
    }
    return !lastSaveFailed_;
}

std::string SaveFolder::saveLast(const Values& changes) {
    if (file_) file_->setPatience(kLastSaveMilliseconds);
    if (save(changes) || !held_) return {};
    const fs::path side = folder_ / kUnsavedName;
    try {
        Values kept = tryRead(side).value_or(Values{});
        for (const auto& [key, value] : changes) kept.insert_or_assign(key, value);
        File::replace(side, kept);
    } catch (const FileError& error) {
        return fmt::format("the last progress could not be saved in {} ({}), nor kept beside it ({})", folder_.string(),
                           lastReason_, error.what());
    }
    return fmt::format("the last progress could not be saved ({}); it is kept in {} until the next start", lastReason_,
                       side.string());
}

bool SaveFolder::hold() {
    fs::create_directories(folder_);
    // The lock is on the folder itself, which cannot vanish from under the game the way a lock file can.
    handle_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle_ < 0) throw std::system_error(errno, std::generic_category());
    if (::flock(handle_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) return false;
        throw std::system_error(errno, std::generic_category());
    }
    held_ = true;
    return true;
}

/// A folder that was moved or deleted while the game ran may have been made anew, and held by another copy.
bool SaveFolder::stillHeld() {
    struct stat held {};
    struct stat named {};
    if (::fstat(handle_, &held) == 0 && ::stat(folder_.c_str(), &named) == 0 && identityOf(held) == identityOf(named))
        return true;
    held_ = false;
    file_.reset();
    problem_ = fmt::format(
        "The folder {} was moved or deleted while the game ran. Progress made from now on will not "
        "be saved.",
        folder_.string());
    return false;
}

Values SaveFolder::openOrRecover() {
    const fs::path path = folder_ / kFileName;
    switch (entryAt(path)) {
        case Entry::Absent:
            // With a spare, a missing file is a loss to make good rather than a first start.
            if (tryRead(folder_ / kSpareName)) return recover("Your saved progress was missing.");
            File::replace(path, {});
            break;
        case Entry::Other:
            return recover("Your saved progress was not a file.");
        case Entry::File:
            break;
    }
    try {
        return file_.emplace(path, File::Access::Write).read();
    } catch (const FileError& error) {
        if (!error.damaged) throw;
    }
    return recover("Your saved progress was damaged.");
}

Values SaveFolder::recover(const std::string& what) {
    const fs::path path = folder_ / kFileName;
    const std::optional<Values> spare = tryRead(folder_ / kSpareName);
    const Values values = spare.value_or(Values{});

    file_.reset();
    std::string told = fmt::format("{} {}", what, spare ? kBackToSpare : kNoSpare);
    // A file is copied, so that a kill from here on leaves it in place; anything else is moved aside untouched.
    if (const Entry entry = entryAt(path); entry != Entry::Absent) {
        const char* kept = entry == Entry::File ? "The damaged file" : "What stood in its place";
        join(told, fmt::format("{} is kept as {}.", kept, keepAside(path).string()));
    }
    File::replace(path, values);
    file_.emplace(path, File::Access::Write).read();
    join(problem_, told);
    return values;
}

/// Changes that the last run could not save lie beside the file; they are newer than anything in it.
void SaveFolder::takeInUnsaved(Values& values) {
    const fs::path side = folder_ / kUnsavedName;
    if (entryAt(side) == Entry::Absent) return;
    if (const std::optional<Values> unsaved = tryRead(side)) {
        file_->write(*unsaved);
        for (const auto& [key, value] : *unsaved) values.insert_or_assign(key, value);
        join(problem_, "The progress that could not be saved when the game last closed is saved now.");
        fs::remove(side);
    } else {
        join(problem_, fmt::format("The progress kept when the game last closed was damaged; it is kept as {}.",
                                   keepAside(side).string()));
    }
}

void SaveFolder::refreshSpare(const Values& values) {
    const fs::path spare = folder_ / kSpareName;
    try {
        if (entryAt(spare) == Entry::Other) keepAside(spare);
        File::replace(spare, values);
    } catch (const std::system_error& error) {
        join(problem_, fmt::format("Progress is saved, but its spare copy cannot be made ({}).", error.what()));
    } catch (const FileError& error) {
        join(problem_, fmt::format("Progress is saved, but its spare copy cannot be made ({}).", error.what()));
    }
}

Values SaveFolder::readWithoutWriting() const {
    if (auto values = tryRead(folder_ / kFileName)) return *values;
    return tryRead(folder_ / kSpareName).value_or(Values{});
}

/// Moves a damaged file, or whatever stands in its place, to an unused name; a regular file is copied instead.
fs::path SaveFolder::keepAside(const fs::path& path) const {
    for (int number = 1;; ++number) {
        fs::path kept = folder_ / fmt::format("settings.damaged-{}.db", number);
        if (entryAt(kept) != Entry::Absent) continue;
        if (entryAt(path) == Entry::File) {
            fs::copy_file(path, kept);
        } else {
            fs::rename(path, kept);
        }
        return kept;
    }
}

void SaveFolder::reportUnsaved(const std::string& reason, bool busy) {
    lastSaveFailed_ = true;
    lastReason_ = reason;
    // Joined to what the start did, such as a recovery, which the player must still hear of.
    join(problem_, busy
                       ? fmt::format("Progress cannot be saved just now: another program is using the save in {} ({}). "
                                     "The game keeps trying.",
                                     folder_.string(), reason)
                       : fmt::format("Progress cannot be saved in the folder {} ({}). The game keeps trying.",
                                     folder_.string(), reason));
}

void requireUsableFolder(const fs::path& folder) {
    const auto refuse = [&](const std::string& why) {
        raiseError(fmt::format("cannot keep saved progress in {}: {}; name a folder that you can write with --save-dir",
                               folder.empty() ? "an unnamed folder" : folder.string(), why));
    };
    if (folder.empty()) refuse("there is no home folder (set HOME or XDG_DATA_HOME)");
    std::error_code error;
    if (fs::exists(folder, error) && !fs::is_directory(folder, error)) refuse("it is not a folder");
    fs::create_directories(folder, error);
    if (error) refuse(fmt::format("it cannot be made ({})", error.message()));
    if (fs::canonical(folder, error) == fs::path("/")) refuse("it is the root of the file system");

    // A folder that holds a save is read even where it cannot be written; the player is told so in the game.
    const fs::path probe = folder / kProbeName;
    const int written = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    const int reason = errno;
    if (written >= 0) {
        ::close(written);
        ::unlink(probe.c_str());
    } else if (reason != EEXIST && entryAt(folder / kFileName) == Entry::Absent) {
        refuse(fmt::format("it cannot be written ({})", std::generic_category().message(reason)));
    }
}

}  // namespace settings
