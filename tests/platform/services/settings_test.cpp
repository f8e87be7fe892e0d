/*
 * Tests that settings survive what can happen to their files: kills, damage, lost or replaced
 * files, full disks, read-only folders, other readers and a second copy of the game. Each test
 * gets a fresh folder, plays short runs that open, change and close the store, harms the files in
 * between and opens the store again. What it then checks is the value recovered and the text of
 * the reported problem. Scenarios that could hang, or that change limits or rights of the whole
 * process, run in a forked child that answers through its exit status.
 */
#include "platform/services/settings.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "platform/services/save_folder.h"
#include "platform/services/views.h"
#include "platform/ui/text.h"
#include "support/game_test.h"

using settings::Values;

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

/// A connection to a settings file of another program, such as the sqlite3 command.
class Outsider {
public:
    // The handle has to be closed even when opening fails, so the destructor closes it in every
    // case. Copying is ruled out because two owners would close the same handle.
    explicit Outsider(const fs::path& file) { sqlite3_open(file.c_str(), &database_); }
    ~Outsider() { sqlite3_close(database_); }
    Outsider(const Outsider&) = delete;
    Outsider& operator=(const Outsider&) = delete;

    // A failed assertion ends only this function, not the test that called it.
    void run(const char* sql) { ASSERT_EQ(sqlite3_exec(database_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql; }

private:
    sqlite3* database_ = nullptr;
};

std::string bytesOf(const fs::path& file) {
    std::ostringstream bytes;
    // A file that can't be opened yields an empty string, not an error.
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

mode_t kindAt(const fs::path& path) {
    struct stat status {};
    // Looks at the entry itself and does not follow a link, so a link counts as a link even when
    // its target is missing. The result is 0 when there is nothing at the path.
    return ::lstat(path.c_str(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

/// A settings store in a folder of its own, closed after each test.
class SettingsStore : public GameTest {
protected:
    void SetUp() override {
        // mkdtemp writes the final name into this buffer, so it has to be a string that can be
        // changed.
        std::string pattern = (fs::temp_directory_path() / "settings-test-XXXXXX").string();
        folder = mkdtemp(pattern.data());
    }

    void TearDown() override {
        // Closing comes first, as the store may still write to its folder. The owner's rights are
        // then given back, since a test may have made the folder read-only and its entries could
        // not be deleted.
        settings::close();
        fs::permissions(folder, fs::perms::owner_all);
        fs::remove_all(folder);
    }

    /// One whole run of the game that leaves this balance behind.
    void playUntil(int coins) const {
        // Opening also renews the spare from the save as it stands. Runs with 100 and then 200
        // therefore leave 200 in the save and 100 in the spare, which is why so many tests expect
        // 100 back.
        settings::open(folder);
        settings::setInt("coins", coins);
        settings::close();
    }

    static bool told(const char* words) { return settings::problem().find(words) != std::string::npos; }

    /// Runs `body` in a process of its own, which reports the result as its exit status and dies if it takes longer
    /// than a few seconds.
    static pid_t start(const std::function<bool()>& body) {
        constexpr unsigned kMostSeconds = 5;
        // The child starts as a copy of the test process, but its failed expectations would not
        // reach the parent. That is why the body returns a bool.
        const pid_t child = fork();
        if (child == 0) {
            // The alarm's signal kills a child that hangs, for instance on a pipe, and `succeeded`
            // then returns false.
            alarm(kMostSeconds);
            // Leaves at once, without the exit handlers and destructors that belong to the
            // parent's test run.
            _exit(body() ? 0 : 1);
        }
        return child;
    }

    /// Empties the folder, as before a first start.
    void emptyFolder() const {
        for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry);
    }

    // Opened for reading only, so that looking at the spare doesn't alter it.
    Values spare() const { return settings::File(folder / "settings.spare.db", settings::File::Access::Read).read(); }

    static bool succeeded(pid_t child) {
        int status = 0;
        // Waits for the child to end and collects it, so it can be asked once per child. Death by
        // a signal counts as failure.
        return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    fs::path folder;
};

TEST_F(SettingsStore, KeepsEachTypeAcrossRuns) {
    // The length is given because the text goes on after a zero byte: 27 characters, the zero and
    // a byte that is not valid UTF-8. The quote would end an SQL string if keys or values were
    // pasted into a statement.
    const std::string awkward("'); DROP TABLE settings; --\0\xff", 29);
    EXPECT_EQ(settings::open(folder / "new"), "");
    settings::setInt("int", -2147483647);
    settings::setFloat("float", 0.1f);
    settings::setFloat("whole float", 2);
    settings::setString("digits", "007");
    settings::setString("empty", "");
    settings::setString(awkward, awkward);

    // Opening again without closing stands for the next run, so it must first save what is pending
    // and then read it back.
    EXPECT_EQ(settings::open(folder / "new"), "");
    EXPECT_EQ(settings::getInt("int"), -2147483647);
    EXPECT_EQ(settings::getFloat("float"), 0.1f);
    EXPECT_EQ(settings::getFloat("whole float"), 2);
    EXPECT_EQ(settings::getString("digits"), "007");
    // A stored empty string is a value and wins over the fallback.
    EXPECT_EQ(settings::getString("empty", "fallback"), "");
    EXPECT_EQ(settings::getString(awkward), awkward);
    // "007" was stored as a string, so asking for an int gives the fallback of 5 and not 7.
    EXPECT_EQ(settings::getInt("digits", 5), 5);
    EXPECT_FALSE(settings::has("never written"));
}

TEST_F(SettingsStore, TheRunningGameSavesWithinASecondAndAtEachBreak) {
    settings::open(folder);
    const std::function<void()> occasions[] = {
        [&] { stepSeconds(1); },
        [&] { app::notifyPause(true); },
        [&] { restartApp(); },
        [&] {
            addScene("Next");
            scenes::load("Next");
            stepFrames();
        },
    };
    int coins = 0;
    for (const auto& occasion : occasions) {
        // A new number for each occasion, so a save left by the one before can't pass for this
        // one.
        settings::setInt("coins", ++coins);
        occasion();
        // Read from the folder and not through the open store, whose memory would show the new
        // value even if nothing had been saved.
        EXPECT_EQ(settings::SaveFolder(folder).load()["coins"], settings::Stored(coins));
    }
}

TEST_F(SettingsStore, AKillLeavesAWholeEarlierState) {
    constexpr int kKeys = 300;
    int reached = 0;
    // Runs at least 20 rounds, and more if no save has been completed by then, since the test
    // would prove nothing without one.
    for (int round = 0; round < 20 || reached == 0; ++round) {
        ASSERT_LT(round, 200) << "no save was ever completed";
        const pid_t writer = start([&] {
            settings::open(folder);
            for (int generation = reached + 1;; ++generation) {
                // Every key gets the same number, so a save that was only half applied would show
                // up as a mix of two numbers.
                for (int key = 0; key < kKeys; ++key) settings::setInt(std::to_string(key), generation);
                settings::flush();
            }
            return false;
        });
        // Each round waits 2.5 ms longer, up to 47.5 ms in the twentieth, so the kill hits the
        // writer at different points of its work.
        usleep(round * 2500);
        kill(writer, SIGKILL);
        // The writer has to be gone before the folder is opened, or it could still hold the lock.
        waitpid(writer, nullptr, 0);

        ASSERT_EQ(settings::open(folder), "");
        // The state may be newer than the last one seen, but never older.
        ASSERT_GE(settings::getInt("0"), reached);
        reached = settings::getInt("0");
        for (int key = 0; key < kKeys; ++key) ASSERT_EQ(settings::getInt(std::to_string(key)), reached);
        // Closed before the next fork, so that the child doesn't inherit an open store.
        settings::close();
    }
}

TEST_F(SettingsStore, ADamagedFileIsKeptAndReplacedByTheLastGoodStart) {
    const fs::path file = folder / "settings.db";
    const auto overwriteAt = [&](int offset) {
        // Opened for reading and writing together, because writing alone would empty the file
        // first.
        std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(offset) << std::string(64, '\x7f');
    };
    // Damage to the header and further in, a file cut short and an empty one. SQLite by itself
    // takes an empty file for a new database, so that loss would otherwise pass unnoticed.
    const std::function<void()> damages[] = {
        [&] { overwriteAt(0); },
        [&] { overwriteAt(4096); },
        [&] { fs::resize_file(file, 4200); },
        [&] { fs::resize_file(file, 0); },
    };
    int count = 0;
    for (const auto& damage : damages) {
        // Also the number in the name of the file kept aside. The folder is not emptied between
        // rounds, so the fourth damage must give settings.damaged-4.db and leave the earlier three
        // alone.
        SCOPED_TRACE(++count);
        playUntil(100);
        playUntil(200);
        damage();

        settings::open(folder);
        EXPECT_TRUE(told("damaged"));
        EXPECT_EQ(settings::getInt("coins"), 100);
        EXPECT_TRUE(fs::exists(folder / ("settings.damaged-" + std::to_string(count) + ".db")));

        settings::setInt("coins", 300);
        // An empty result means that the replaced save is whole again and the problem isn't
        // reported twice.
        EXPECT_EQ(settings::open(folder), "");
        EXPECT_EQ(settings::getInt("coins"), 300);
    }
}

TEST_F(SettingsStore, StartsAfreshWhenTheSpareIsDamagedToo) {
    playUntil(100);
    for (const char* name : {"settings.db", "settings.spare.db"}) std::ofstream(folder / name) << "not a database";
    settings::open(folder);
    EXPECT_TRUE(told("afresh"));
    EXPECT_FALSE(settings::has("coins"));
    // The notice needs a frame before it can be found.
    stepFrames();
    EXPECT_EQ(scenes::findFirst<services::NoticeView>()->message->text, settings::problem());
}

TEST_F(SettingsStore, ASecondCopyReadsButNeverWrites) {
    playUntil(100);
    {
        // Holds the folder until the end of this block, so the opening after the block is the only
        // copy again.
        settings::SaveFolder firstCopy(folder);
        firstCopy.load();
        settings::open(folder);
        EXPECT_TRUE(told("Another copy"));
        EXPECT_EQ(settings::getInt("coins"), 100);
        // Changes the value in memory only; the last check must still find 100.
        settings::setInt("coins", 5);
        settings::close();
    }
    EXPECT_EQ(settings::open(folder), "");
    EXPECT_EQ(settings::getInt("coins"), 100);
}

TEST_F(SettingsStore, AReadOnlyFolderIsReadAndReported) {
    constexpr uid_t kNobody = 65534;
    playUntil(100);
    // Everyone may still read, since the child below may run as another user.
    for (const auto& entry : fs::directory_iterator(folder)) fs::permissions(entry, fs::perms(0444));
    fs::permissions(folder, fs::perms(0555));
    // Giving up the superuser's rights can't be undone, so it happens in a child and the test
    // keeps the rights it needs for cleaning up.
    EXPECT_TRUE(succeeded(start([&] {
        if (geteuid() == 0 && setuid(kNobody) != 0) return false;  // Permissions do not bind the superuser.
        settings::open(folder);
        settings::setInt("coins", settings::getInt("coins") + 1);
        settings::flush();
        // The new balance stays usable in memory though it could not be saved.
        return told("cannot be saved") && settings::getInt("coins") == 101;
    })));
}

TEST_F(SettingsStore, AFullDiskIsReportedAndTheChangesAreSavedOnceThereIsRoom) {
    EXPECT_TRUE(succeeded(start([&] {
        settings::open(folder);
        rlimit roomy{};
        getrlimit(RLIMIT_FSIZE, &roomy);
        // A file size limit of 0 makes growing writes fail much as a full disk would. Only the
        // soft limit is lowered, because a process without privileges could not raise the hard one
        // again.
        const rlimit full{0, roomy.rlim_max};
        // The signal for passing the limit would kill the process by default; ignored, it lets the
        // write return an error.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
        settings::setInt("coins", 100);
        settings::flush();
        const bool reported = told("cannot be saved");
        stepFrames();
        const bool shown = scenes::findFirst<services::NoticeView>().get() != nullptr;

        setrlimit(RLIMIT_FSIZE, &roomy);
        // The change made while the disk was full must still be pending here, as it isn't set
        // again.
        settings::flush();
        stepFrames(2);
        const bool takenDown = !scenes::findFirst<services::NoticeView>();
        return reported && shown && settings::problem().empty() && takenDown;
    })));
    // The child left without closing, so the value can only come from its second flush.
    settings::open(folder);
    EXPECT_EQ(settings::getInt("coins"), 100);
}

TEST_F(SettingsStore, AFailureAtTheStartDoesNotLeaveTheWholeRunUnsaved) {
    EXPECT_TRUE(succeeded(start([&] {
        rlimit roomy{};
        getrlimit(RLIMIT_FSIZE, &roomy);
        const rlimit full{0, roomy.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
        // Opened with the limit already in force, unlike in the test above, so the very first
        // write fails. The store must try again later and not give up for the whole run.
        settings::open(folder);
        settings::setInt("coins", 100);
        settings::flush();
        const bool reported = told("cannot be saved");

        setrlimit(RLIMIT_FSIZE, &roomy);
        settings::flush();
        return reported && settings::problem().empty();
    })));
    settings::open(folder);
    EXPECT_EQ(settings::getInt("coins"), 100);
}

TEST_F(SettingsStore, TheLastSaveWaitsForAReaderAndKeepsWhatItCannotSaveForTheNextStart) {
    playUntil(100);
    Outsider reader(folder / "settings.db");

    settings::open(folder);
    settings::setInt("coins", 200);
    std::thread briefReader([&] {
        // Reading inside a transaction keeps a shared lock until COMMIT, and this holds off the
        // commit of a writer.
        reader.run("BEGIN; SELECT count(*) FROM settings");
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        reader.run("COMMIT");
    });
    // Gives the thread time to take its lock. It then holds it for about 250 ms more, which
    // closing has to sit out.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(settings::close(), "");
    // The connection is used from this thread again below, so the other one has to be done with
    // it.
    briefReader.join();

    settings::open(folder);
    EXPECT_EQ(settings::getInt("coins"), 200);
    settings::setInt("coins", 300);
    // Nobody ends this transaction while the store closes, so waiting can't help and the changes
    // must go to a file of their own.
    reader.run("BEGIN; SELECT count(*) FROM settings");
    EXPECT_THAT(settings::close(), HasSubstr("settings.unsaved.db"));
    reader.run("COMMIT");

    settings::open(folder);
    // The set-aside changes are taken in at the next start, and their file goes away so they
    // aren't applied a second time.
    EXPECT_TRUE(told("saved now"));
    EXPECT_EQ(settings::getInt("coins"), 300);
    EXPECT_FALSE(fs::exists(folder / "settings.unsaved.db"));
    EXPECT_EQ(settings::open(folder), "");
    EXPECT_EQ(settings::getInt("coins"), 300);
}

TEST_F(SettingsStore, AMissingFileIsMadeGoodFromTheSpare) {
    const fs::path file = folder / "settings.db";
    // Removed, moved to another name, and replaced by a link that leads nowhere.
    const std::function<void()> losses[] = {
        [&] { fs::remove(file); },
        [&] { fs::rename(file, folder / "settings.db.new"); },
        [&] {
            fs::remove(file);
            fs::create_symlink(folder / "nowhere.db", file);
        },
    };
    int count = 0;
    for (const auto& loss : losses) {
        SCOPED_TRACE(++count);
        // Clears what the last round left, such as the renamed file.
        emptyFolder();
        playUntil(100);
        playUntil(200);
        loss();

        settings::open(folder);
        EXPECT_TRUE(told("back to where it stood"));
        EXPECT_EQ(settings::getInt("coins"), 100);
        // The spare must not have been renewed from the empty state, or a second loss would cost
        // everything.
        EXPECT_EQ(spare().at("coins"), settings::Stored(100));
        settings::close();
    }
}

TEST_F(SettingsStore, AChangeMadeOutsideTheGameIsDamage) {
    const fs::path file = folder / "settings.db";
    playUntil(100);
    settings::open(folder);
    // A text that is easy to find in the raw file, where SQLite stores it as it is.
    settings::setString("Car1", "owned");
    settings::close();
    std::string bytes = bytesOf(file);
    // Turns the 1 of each "Car1" into a zero byte. The changed text no longer matches, so the
    // search moves on from the same place. The file keeps its length and layout, so only a check
    // of the contents can notice.
    for (std::size_t at = bytes.find("Car1"); at != std::string::npos; at = bytes.find("Car1", at)) bytes[at + 3] = 0;
    std::ofstream(file, std::ios::binary) << bytes;

    settings::open(folder);
    EXPECT_TRUE(told("damaged"));
    EXPECT_EQ(settings::getInt("coins"), 100);
    EXPECT_TRUE(fs::exists(folder / "settings.damaged-1.db"));
}

TEST_F(SettingsStore, ASaveMadeBeforeTheSealIsTakenOnceAndSealed) {
    playUntil(100);
    // The connection is closed at the end of this statement, before the store opens the file.
    Outsider(folder / "settings.db").run("DROP TABLE seal");
    EXPECT_EQ(settings::open(folder), "");
    EXPECT_EQ(settings::getInt("coins"), 100);
    settings::close();

    // Alters a value without renewing the seal. That it now counts as damage shows that the
    // opening above sealed the file.
    Outsider(folder / "settings.db").run("UPDATE settings SET value = 5 WHERE key = 'coins'");
    settings::open(folder);
    EXPECT_TRUE(told("damaged"));
    EXPECT_EQ(settings::getInt("coins"), 100);
}

TEST_F(SettingsStore, AnythingButAFileInPlaceOfTheSaveIsKeptAsideUntouched) {
    const fs::path file = folder / "settings.db";
    // Lies beside the test folder, out of reach of the usual cleaning up, so the test removes it
    // at its end.
    const fs::path outside = folder.string() + "-outside.db";
    const std::pair<const char*, std::function<void()>> strangers[] = {
        {"a pipe", [&] { mkfifo(file.c_str(), S_IRUSR | S_IWUSR); }},
        {"a link out of the folder", [&] { fs::create_symlink(outside, file); }},
        {"a folder", [&] { fs::create_directories(file / "inside"); }},
    };
    for (const auto& [name, stranger] : strangers) {
        SCOPED_TRACE(name);
        emptyFolder();
        playUntil(100);
        playUntil(200);
        // A good save holding 200. If the link were followed, 200 would come back and not the
        // spare's 100.
        fs::copy_file(file, outside, fs::copy_options::overwrite_existing);
        fs::remove(file);
        stranger();
        const mode_t kind = kindAt(file);
        const std::string before = bytesOf(outside);

        // In a child because opening a pipe can block for good; the alarm then ends it.
        EXPECT_TRUE(succeeded(start([&] {
            settings::open(folder);
            const bool recovered = told("not a file") && settings::getInt("coins") == 100;
            settings::setInt("coins", 300);
            settings::flush();
            return recovered && settings::problem().find("cannot be saved") == std::string::npos;
        })));
        EXPECT_EQ(bytesOf(outside), before);
        // The stranger was moved aside as it was: still a pipe, a link or a folder, and not a copy
        // of its contents.
        EXPECT_EQ(kindAt(folder / "settings.damaged-1.db"), kind);
        settings::open(folder);
        EXPECT_EQ(settings::getInt("coins"), 300);
        settings::close();
    }
    fs::remove(outside);
}

TEST_F(SettingsStore, NothingIsWrittenThroughALinkedJournal) {
    const fs::path outside = folder.string() + "-outside.db";
    playUntil(100);
    std::ofstream(outside) << "someone else's";
    fs::remove(folder / "settings.db-journal");
    // SQLite keeps its rollback journal under this name, so a careless save would write into the
    // linked file.
    fs::create_symlink(outside, folder / "settings.db-journal");
    playUntil(200);
    EXPECT_EQ(bytesOf(outside), "someone else's");
    settings::open(folder);
    EXPECT_EQ(settings::getInt("coins"), 200);
    fs::remove(outside);
}

TEST_F(SettingsStore, ASpareThatIsNotAFileIsReplacedWithoutAFalseAlarm) {
    playUntil(100);
    fs::remove(folder / "settings.spare.db");
    // The inner folder matters: a plain remove refuses a folder that isn't empty.
    fs::create_directories(folder / "settings.spare.db" / "inside");
    // The save itself is good, so the player is told nothing.
    EXPECT_EQ(settings::open(folder), "");
    EXPECT_EQ(spare().at("coins"), settings::Stored(100));
}

TEST_F(SettingsStore, ACopyWhoseLockFileWasDeletedStillHoldsTheFolder) {
    playUntil(100);
    settings::SaveFolder firstCopy(folder);
    firstCopy.load();
    for (const auto& entry : fs::directory_iterator(folder)) {
        // The first copy keeps its lock on the deleted file, but a new file of that name could be
        // locked as well. The second copy has to notice the first in some other way.
        if (entry.path().extension() == ".lock") fs::remove(entry);
    }
    settings::open(folder);
    EXPECT_TRUE(told("Another copy"));
}

TEST_F(SettingsStore, AFolderThatCannotKeepTheSaveIsRefusedWithARemedy) {
    const fs::path file = folder / "a file";
    std::ofstream(file) << "";
    // The folders under /proc belong to the kernel, so they refuse even the superuser.
    const std::pair<fs::path, const char*> folders[] = {
        {file, "not a folder"},
        {"/", "root"},
        {"/proc/self", "cannot be written"},
        {"/proc/self/nowhere", "cannot be made"},
        {"", "no home folder"},
    };
    for (const auto& [bad, why] : folders) {
        EXPECT_THAT(
            [&] { settings::requireUsableFolder(bad); },
            testing::ThrowsMessage<Error>(AllOf(HasSubstr(bad.string()), HasSubstr(why), HasSubstr("--save-dir"))))
            << bad;
    }
    // A folder that doesn't exist yet is fine as long as it can be made.
    EXPECT_NO_THROW(settings::requireUsableFolder(folder / "new"));
}

}  // namespace
