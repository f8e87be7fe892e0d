#include "platform/services/save_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace settings {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "settings.db";
constexpr const char* kSpareName = "settings.spare.db";
constexpr const char* kLockName = "settings.lock";

std::optional<Values> tryRead(const fs::path& path) {
    try {
        return File(path, File::Access::Read).read();
    } catch (const FileError&) {
        return std::nullopt;
    }
}

fs::path unusedDamagedName(const fs::path& folder) {
    for (int number = 1;; ++number) {
        fs::path path = folder / fmt::format("settings.damaged-{}.db", number);
        if (!fs::exists(path)) return path;
    }
}

}  // namespace

SaveFolder::SaveFolder(fs::path folder) : folder_(std::move(folder)) {}

SaveFolder::~SaveFolder() {
    file_.reset();
    if (lock_ >= 0) ::close(lock_);
}

Values SaveFolder::load() {
    try {
        if (!hold()) {
            problem_ = "Another copy of the game is running. Progress made in this one will not be saved.";
            return readWithoutWriting();
        }
        Values values = openOrRecover();
        try {
            File::replace(folder_ / kSpareName, values);
        } catch (const FileError& error) {
            reportUnwritable(error.what());  // The file itself is open, so saving is still tried.
        }
        return values;
    } catch (const std::system_error& error) {
        reportUnwritable(error.code().message());
    } catch (const FileError& error) {
        reportUnwritable(error.what());
    }
    file_.reset();
    return readWithoutWriting();
}

bool SaveFolder::save(const Values& changes) {
    if (!file_) return true;
    try {
        file_->write(changes);
        if (lastSaveFailed_) problem_.clear();
        lastSaveFailed_ = false;
    } catch (const FileError& error) {
        reportUnwritable(error.what());
    }
    return !lastSaveFailed_;
}

bool SaveFolder::hold() {
    fs::create_directories(folder_);
    lock_ = ::open((folder_ / kLockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (lock_ >= 0 && ::flock(lock_, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno == EWOULDBLOCK) return false;
    throw std::system_error(errno, std::generic_category());
}

Values SaveFolder::openOrRecover() {
    const fs::path path = folder_ / kFileName;
    if (!fs::exists(path)) File::replace(path, {});
    try {
        return file_.emplace(path, File::Access::Write).read();
    } catch (const FileError& error) {
        if (!error.damaged) throw;
    }
    return recover();
}

Values SaveFolder::recover() {
    const fs::path path = folder_ / kFileName;
    const fs::path kept = unusedDamagedName(folder_);
    const std::optional<Values> spare = tryRead(folder_ / kSpareName);
    Values values = spare.value_or(Values{});

    // Copied rather than moved: a kill from here on must not leave a folder that looks like a first start.
    file_.reset();
    fs::copy_file(path, kept);
    File::replace(path, values);
    file_.emplace(path, File::Access::Write);

    problem_ = fmt::format("Your saved progress was damaged. {} The damaged file is kept as {}.",
                           spare ? "It is back to where it stood when the game was last started."
                                 : "There was no earlier copy, so the game starts afresh.",
                           kept.string());
    return values;
}

Values SaveFolder::readWithoutWriting() const {
    if (auto values = tryRead(folder_ / kFileName)) return *values;
    return tryRead(folder_ / kSpareName).value_or(Values{});
}

void SaveFolder::reportUnwritable(const std::string& reason) {
    lastSaveFailed_ = true;
    problem_ = fmt::format("Progress cannot be saved: the folder {} cannot be written ({}).", folder_.string(), reason);
}

}  // namespace settings
