#include "platform/services/settings.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>

#include "platform/services/save_folder.h"
#include "platform/services/views.h"
#include "platform/ui/text.h"
#include "support/game_test.h"

namespace {

namespace fs = std::filesystem;

/// A settings store in a folder of its own, closed after each test.
class SettingsStore : public GameTest {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "settings-test-XXXXXX").string();
        folder = mkdtemp(pattern.data());
    }

    void TearDown() override {
        settings::close();
        fs::permissions(folder, fs::perms::owner_all);
        fs::remove_all(folder);
    }

    /// One whole run of the game that leaves this balance behind.
    void playUntil(int coins) const {
        settings::open(folder);
        settings::setInt("coins", coins);
        settings::close();
    }

    static bool told(const char* words) { return settings::problem().find(words) != std::string::npos; }

    /// Runs `body` in a process of its own, which reports the result as its exit status.
    static pid_t start(const std::function<bool()>& body) {
        const pid_t child = fork();
        if (child == 0) _exit(body() ? 0 : 1);
        return child;
    }

    static bool succeeded(pid_t child) {
        int status = 0;
        return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    fs::path folder;
};

TEST_F(SettingsStore, KeepsEachTypeAcrossRuns) {
    const std::string awkward("'); DROP TABLE settings; --\0\xff", 29);
    EXPECT_EQ(settings::open(folder / "new"), "");
    settings::setInt("int", -2147483647);
    settings::setFloat("float", 0.1f);
    settings::setFloat("whole float", 2);
    settings::setString("digits", "007");
    settings::setString("empty", "");
    settings::setString(awkward, awkward);

    EXPECT_EQ(settings::open(folder / "new"), "");
    EXPECT_EQ(settings::getInt("int"), -2147483647);
    EXPECT_EQ(settings::getFloat("float"), 0.1f);
    EXPECT_EQ(settings::getFloat("whole float"), 2);
    EXPECT_EQ(settings::getString("digits"), "007");
    EXPECT_EQ(settings::getString("empty", "fallback"), "");
    EXPECT_EQ(settings::getString(awkward), awkward);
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
        settings::setInt("coins", ++coins);
        occasion();
        EXPECT_EQ(settings::SaveFolder(folder).load()["coins"], settings::Stored(coins));
    }
}

TEST_F(SettingsStore, AKillLeavesAWholeEarlierState) {
    constexpr int kKeys = 300;
    int reached = 0;
    for (int round = 0; round < 20 || reached == 0; ++round) {
        ASSERT_LT(round, 200) << "no save was ever completed";
        const pid_t writer = start([&] {
            settings::open(folder);
            for (int generation = reached + 1;; ++generation) {
                for (int key = 0; key < kKeys; ++key) settings::setInt(std::to_string(key), generation);
                settings::flush();
            }
            return false;
        });
        usleep(round * 2500);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        ASSERT_EQ(settings::open(folder), "");
        ASSERT_GE(settings::getInt("0"), reached);
        reached = settings::getInt("0");
        for (int key = 0; key < kKeys; ++key) ASSERT_EQ(settings::getInt(std::to_string(key)), reached);
        settings::close();
    }
}

TEST_F(SettingsStore, ADamagedFileIsKeptAndReplacedByTheLastGoodStart) {
    const fs::path file = folder / "settings.db";
    const auto overwriteAt = [&](int offset) {
        std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(offset) << std::string(64, '\x7f');
    };
    const std::function<void()> damages[] = {
        [&] { overwriteAt(0); },
        [&] { overwriteAt(4096); },
        [&] { fs::resize_file(file, 4200); },
        [&] { fs::resize_file(file, 0); },
    };
    int count = 0;
    for (const auto& damage : damages) {
        SCOPED_TRACE(++count);
        playUntil(100);
        playUntil(200);
        damage();

        settings::open(folder);
        EXPECT_TRUE(told("damaged"));
        EXPECT_EQ(settings::getInt("coins"), 100);
        EXPECT_TRUE(fs::exists(folder / ("settings.damaged-" + std::to_string(count) + ".db")));

        settings::setInt("coins", 300);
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
    stepFrames();
    EXPECT_EQ(scenes::findFirst<services::NoticeView>()->message->text, settings::problem());
}

TEST_F(SettingsStore, ASecondCopyReadsButNeverWrites) {
    playUntil(100);
    {
        settings::SaveFolder firstCopy(folder);
        firstCopy.load();
        settings::open(folder);
        EXPECT_TRUE(told("Another copy"));
        EXPECT_EQ(settings::getInt("coins"), 100);
        settings::setInt("coins", 5);
        settings::close();
    }
    EXPECT_EQ(settings::open(folder), "");
    EXPECT_EQ(settings::getInt("coins"), 100);
}

TEST_F(SettingsStore, AReadOnlyFolderIsReadAndReported) {
    constexpr uid_t kNobody = 65534;
    playUntil(100);
    for (const auto& entry : fs::directory_iterator(folder)) fs::permissions(entry, fs::perms(0444));
    fs::permissions(folder, fs::perms(0555));
    EXPECT_TRUE(succeeded(start([&] {
        if (geteuid() == 0 && setuid(kNobody) != 0) return false;  // Permissions do not bind the superuser.
        settings::open(folder);
        settings::setInt("coins", settings::getInt("coins") + 1);
        settings::flush();
        return told("cannot be saved") && settings::getInt("coins") == 101;
    })));
}

TEST_F(SettingsStore, AFullDiskIsReportedAndTheChangesAreSavedOnceThereIsRoom) {
    EXPECT_TRUE(succeeded(start([&] {
        settings::open(folder);
        rlimit roomy{};
        getrlimit(RLIMIT_FSIZE, &roomy);
        const rlimit full{0, roomy.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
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

}  // namespace
