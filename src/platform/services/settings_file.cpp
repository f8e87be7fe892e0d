#include "platform/services/settings_file.h"

#include <sqlite3.h>

#include <limits>

namespace settings {
namespace {

int check(int status) {
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return status;
    // The statements are fixed, so a plain error means that the table is not what it should be.
    const bool damaged = status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
    throw FileError(sqlite3_errstr(status), damaged);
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
    void bind(int index, float value) { check(sqlite3_bind_double(handle_, index, value)); }
    void bind(int index, const std::string& value) {
        check(sqlite3_bind_text64(handle_, index, value.data(), value.size(), nullptr, SQLITE_UTF8));
    }

    std::string text(int column) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(handle_, column));
        return bytes ? std::string(bytes, bytes + sqlite3_column_bytes(handle_, column)) : std::string();
    }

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
    if (access == File::Access::Read) return SQLITE_OPEN_READONLY;
    return SQLITE_OPEN_READWRITE | (access == File::Access::Create ? SQLITE_OPEN_CREATE : 0);
}

/// Removes the journals that SQLite keeps beside a file; they must never be applied to another one.
void removeJournals(const std::filesystem::path& path) {
    std::error_code ignored;
    for (const char* suffix : {"-journal", "-wal", "-shm"}) std::filesystem::remove(path.string() + suffix, ignored);
}

}  // namespace

File::File(const std::filesystem::path& path, Access access) : database_(nullptr, sqlite3_close) {
    constexpr int kBusyMilliseconds = 100;
    sqlite3* handle = nullptr;
    const int status = sqlite3_open_v2(path.c_str(), &handle, openFlags(access), nullptr);
    database_.reset(handle);
    check(status);
    sqlite3_busy_timeout(handle, kBusyMilliseconds);
    if (access == Access::Create) execute("CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    // A journal that stays in place spares each save the making and removing of a file.
    if (access == Access::Write) execute("PRAGMA journal_mode = PERSIST; PRAGMA synchronous = NORMAL");
}

Values File::read() {
    Statement integrity(database_.get(), "PRAGMA integrity_check(1)");
    if (!integrity.nextRow() || integrity.text(0) != "ok") throw FileError("failed its integrity check", true);

    Values values;
    Statement rows(database_.get(), "SELECT key, value FROM settings");
    while (rows.nextRow()) values[rows.text(0)] = rows.value(1);
    return values;
}

void File::write(const Values& changes) {
    execute("BEGIN IMMEDIATE");
    try {
        Statement store(database_.get(), "REPLACE INTO settings VALUES (?, ?)");
        for (const auto& [key, value] : changes) {
            store.bind(1, key);
            std::visit([&](const auto& typed) { store.bind(2, typed); }, value);
            store.run();
        }
        execute("COMMIT");
    } catch (const FileError&) {
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void File::replace(const std::filesystem::path& path, const Values& values) {
    const std::filesystem::path draft = path.string() + ".new";
    std::error_code error;
    std::filesystem::remove(draft, error);
    removeJournals(draft);
    File(draft, Access::Create).write(values);

    removeJournals(path);
    std::filesystem::rename(draft, path, error);
    if (error) throw FileError(error.message(), false);
}

void File::execute(const char* sql) { check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr)); }

}  // namespace settings
