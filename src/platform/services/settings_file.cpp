#include "platform/services/settings_file.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <bit>
#include <cmath>
#include <limits>

namespace settings {
namespace {

namespace fs = std::filesystem;

constexpr int kBusyMilliseconds = 100;
constexpr const char* kJournalSuffix = "-journal";

int check(int status) {
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return status;
    // The statements are fixed, so a plain error means that the table is not what it should be.
    const bool damaged = status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
    const bool busy = status == SQLITE_BUSY || status == SQLITE_LOCKED;
    throw FileError(sqlite3_errstr(status), damaged, busy);
}

/// A prepared statement with typed access to its parameters and columns.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) { check(sqlite3_prepare_v2(database, sql, -1, &handle_, nullptr)); }
    ~Statement() { sqlite3_finalize(handle_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool nextRow() { return check(sqlite3_step(handle_)) == SQLITE_ROW; }

    void run() {
        nextRow();
        check(sqlite3_reset(handle_));
    }

    void bind(int index, int value) { check(sqlite3_bind_int(handle_, index, value)); }
    void bind(int index, std::int64_t value) { check(sqlite3_bind_int64(handle_, index, value)); }
    void bind(int index, float value) { check(sqlite3_bind_double(handle_, index, value)); }
    void bind(int index, const std::string& value) {
        check(sqlite3_bind_text64(handle_, index, value.data(), value.size(), nullptr, SQLITE_UTF8));
    }

    std::string text(int column) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(handle_, column));
        return bytes ? std::string(bytes, bytes + sqlite3_column_bytes(handle_, column)) : std::string();
    }

    std::int64_t wholeNumber(int column) { return sqlite3_column_int64(handle_, column); }

    Stored value(int column) {
        switch (sqlite3_column_type(handle_, column)) {
            case SQLITE_INTEGER:
                return sqlite3_column_int(handle_, column);
            case SQLITE_FLOAT:
                return static_cast<float>(sqlite3_column_double(handle_, column));
            case SQLITE_NULL:
                return std::numeric_limits<float>::quiet_NaN();  // SQLite keeps NaN as NULL.
            default:
                return text(column);
        }
    }

private:
    sqlite3_stmt* handle_ = nullptr;
};

int openFlags(File::Access access) {
    // A link is refused here too, so that nothing is ever written outside the folder.
    const int flags = SQLITE_OPEN_NOFOLLOW;
    if (access == File::Access::Read) return flags | SQLITE_OPEN_READONLY;
    return flags | SQLITE_OPEN_READWRITE | (access == File::Access::Create ? SQLITE_OPEN_CREATE : 0);
}

/// The kind of what stands at the path, seen without following a link or opening it; 0 when nothing does.
mode_t kindAt(const fs::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

/// Opening a pipe would wait for a writer, and a link would lead outside the folder.
void requireRegularFile(const fs::path& path, File::Access access) {
    const mode_t kind = kindAt(path);
    if (kind == 0 && access == File::Access::Create) return;
    if (kind == 0) throw FileError("there is no such file", false);
    if (kind != S_IFREG) throw FileError(kind == S_IFDIR ? "it is a folder" : "it is not a regular file", true);
}

/// SQLite would write its journal through a link or into a pipe. A regular one may hold a save to roll back.
void removeStrangeJournal(const fs::path& path) {
    const fs::path journal = path.string() + kJournalSuffix;
    const mode_t kind = kindAt(journal);
    std::error_code ignored;
    if (kind != 0 && kind != S_IFREG && kind != S_IFDIR) fs::remove(journal, ignored);
}

/// Removes the journals that SQLite keeps beside a file; they must never be applied to another one.
void removeJournals(const fs::path& path) {
    std::error_code ignored;
    for (const char* suffix : {kJournalSuffix, "-wal", "-shm"}) fs::remove(path.string() + suffix, ignored);
}

/// 64-bit FNV-1a, fed with lengths as well as bytes so that no two sets of values run together.
class Checksum {
public:
    void add(std::string_view bytes) {
        addNumber(bytes.size());
        addBytes(bytes.data(), bytes.size());
    }

    template <class Number>
    void addNumber(Number number) {
        addBytes(&number, sizeof number);
    }

    std::int64_t value() const { return std::bit_cast<std::int64_t>(state_); }

private:
    void addBytes(const void* data, std::size_t size) {
        constexpr std::uint64_t kPrime = 0x100000001b3;
        for (std::size_t i = 0; i < size; ++i) state_ = (state_ ^ static_cast<const unsigned char*>(data)[i]) * kPrime;
    }

    std::uint64_t state_ = 0xcbf29ce484222325;
};

}  // namespace

std::int64_t sealOf(const Values& values) {
    Checksum sum;
    for (const auto& [key, value] : values) {
        sum.add(key);
        sum.addNumber(static_cast<std::uint8_t>(value.index()));
        if (const int* whole = std::get_if<int>(&value)) sum.addNumber(*whole);
        if (const std::string* text = std::get_if<std::string>(&value)) sum.add(*text);
        if (const float* real = std::get_if<float>(&value)) {
            // The file keeps every NaN alike, and a negative zero may come back without its sign.
            const float kept = std::isnan(*real) ? std::numeric_limits<float>::quiet_NaN() : *real + 0.0f;
            sum.addNumber(std::bit_cast<std::uint32_t>(kept));
        }
    }
    return sum.value();
}

File::File(const fs::path& path, Access access) : database_(nullptr, sqlite3_close) {
    requireRegularFile(path, access);
    if (access != Access::Read) removeStrangeJournal(path);
    sqlite3* handle = nullptr;
    const int status = sqlite3_open_v2(path.c_str(), &handle, openFlags(access), nullptr);
    database_.reset(handle);
    check(status);
    setPatience(kBusyMilliseconds);
    if (access == Access::Create) {
        execute("CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    }
    // A journal that stays in place spares each save the making and removing of a file.
    if (access == Access::Write) execute("PRAGMA journal_mode = PERSIST; PRAGMA synchronous = NORMAL");
}

bool File::hasSeal() {
    Statement table(database_.get(), "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'seal'");
    return table.nextRow() && table.wholeNumber(0) == 1;
}

Values File::read() {
    Statement integrity(database_.get(), "PRAGMA integrity_check(1)");
    if (!integrity.nextRow() || integrity.text(0) != "ok") throw FileError("failed its integrity check", true);

    Values values;
    Statement rows(database_.get(), "SELECT key, value FROM settings");
    while (rows.nextRow()) values[rows.text(0)] = rows.value(1);

    sealed_ = hasSeal();
    if (sealed_) {
        Statement seal(database_.get(), "SELECT sum FROM seal");
        if (!seal.nextRow() || seal.wholeNumber(0) != sealOf(values) || seal.nextRow()) {
            throw FileError("it was changed by something other than the game", true);
        }
    }
    values_ = values;
    // A file made before the seal existed is taken as it is, once.
    if (!sealed_ && !sqlite3_db_readonly(database_.get(), "main")) write({});
    return values;
}

void File::write(const Values& changes) {
    Values after = values_;
    for (const auto& [key, value] : changes) after.insert_or_assign(key, value);
    execute("BEGIN IMMEDIATE");
    try {
        if (!sealed_) execute("CREATE TABLE seal (sum INTEGER NOT NULL); INSERT INTO seal VALUES (0)");
        Statement store(database_.get(), "REPLACE INTO settings VALUES (?, ?)");
        for (const auto& [key, value] : changes) {
            store.bind(1, key);
            std::visit([&](const auto& typed) { store.bind(2, typed); }, value);
            store.run();
        }
        Statement seal(database_.get(), "UPDATE seal SET sum = ?");
        seal.bind(1, sealOf(after));
        seal.run();
        execute("COMMIT");
    } catch (const FileError&) {
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    sealed_ = true;
    values_ = std::move(after);
}

void File::setPatience(int milliseconds) { sqlite3_busy_timeout(database_.get(), milliseconds); }

void File::replace(const fs::path& path, const Values& values) {
    const fs::path draft = path.string() + ".new";
    std::error_code error;
    fs::remove_all(draft, error);
    removeJournals(draft);
    File(draft, Access::Create).write(values);

    removeJournals(path);
    fs::rename(draft, path, error);
    if (error) throw FileError(error.message(), false);
}

void File::execute(const char* sql) { check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr)); }

}  // namespace settings
