/*
 * Feeds Lua text and temporary module files to the content loader, then checks the objects it
 * builds or the message of the error it throws. Messages are matched by their telling parts, such
 * as the file, the object's path and the field. Several tests go on using the loader after a
 * failure, because one bad file must not affect the next. The tests that need modules of their own
 * write them to a folder under the system's temporary one and open the content with that folder
 * added.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "platform/content/content.h"
#include "platform/core/probe.h"
#include "support/game_test.h"

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Loader = GameTest;

TEST_F(Loader, ReadsFieldsAndFindsTheNearestName) {
    // The two holders receive the same `part` and `asset` tables, and each has its own Tip, so a
    // reference must pick the one beside it. The `false` and `nil` entries are skipped, and the
    // inner list counts as if its items stood in the outer one.
    const auto probe = buildWith<Probe>(R"(
        local part, asset = { size = 4 }, ProbeAsset { weight = 2 }
        local function holder(name)
          return object { name = name, object { name = "Tip" }, false, nil,
            { Probe { mood = "Wild", color = "#FF000080", mask = { except = { "Player" } }, target = ref "Tip",
                      sharedPart = part, asset = asset } } }
        end
        return object { layer = "Enemy", holder "First", holder "Second" })");
    const Ref<Probe> second = named("Second")->get<Probe>();
    EXPECT_EQ(probe->mood, Probe::Mood::Wild);
    // The last two hex digits are the alpha: 0x80 is 128, and 128 / 255 is about 0.5.
    EXPECT_NEAR(probe->color.a, 0.5f, 0.01f);
    EXPECT_EQ(probe->mask, ~LayerMask::of({"Player"}));
    EXPECT_EQ(second->target->path(), "Object/Second/Tip");
    // Only the outermost object names a layer, and the objects below inherit it.
    EXPECT_EQ(second->target->layer(), layers::index("Enemy"));
    EXPECT_EQ(probe->sharedPart, second->sharedPart);
    EXPECT_EQ(probe->asset, second->asset);
}

TEST_F(Loader, AnErrorNamesTheFileTheObjectAndTheField) {
    addScene("Broken", R"(return scene { object { name = "Street", object { name = "Door",
        Probe { parts = { { size = 1 }, { size = "big" } } } } } })");
    // The probe stands on the second line of the source, hence `Broken:2`. Items are counted from
    // 1 as in Lua.
    EXPECT_THAT([] { content::checkScene("Broken"); },
                ThrowsMessage<Error>(AllOf(HasSubstr("Broken:2"), HasSubstr("\"Street/Door\""),
                                           HasSubstr("field 'parts': item 2: field 'size': expected a whole number"))));
}

TEST_F(Loader, RejectsBadContentAndLeavesNothingBehind) {
    // Each pair holds a source and a part of the message it must give. A source may be a bare
    // expression or a chunk with its own return. The size limits catch short texts that unfold
    // hugely: sixty rounds of `{ a, a }` make just 60 tables, but 2^60 lists when each is
    // followed. Of the numbers, 0 / 0 is not a number at all, and 1e300 is finite in Lua but
    // beyond a float's range of about 3.4e38.
    const std::pair<const char*, const char*> cases[] = {
        {"object { Prob {} }", "unknown name 'Prob'"},
        {"object { Probe { numbr = 1 } }", "no field 'numbr'"},
        {"object { Probe { number = 1.5 } }", "expected a whole number"},
        {"object { Probe { mood = 'Sad' } }", R"(one of "Calm", "Wild")"},
        {"object { Probe { asset = ProbeAsset { weight = -1 } } }", "the weight is negative"},
        {"object { Probe { target = object {} } }", "not placed in the scene"},
        {"object { Probe { target = ref 'Nobody' } }", "no object \"Nobody\""},
        {"object { Probe { target = ref 'T' }, object { name = 'T' }, object { name = 'T' } }", "could be"},
        {"object { Probe { friendProbe = ref 'T' }, object { name = 'T' } }", "has no Probe"},
        {"object { name = 'A', Probe { whenEnabled = call(ref 'A', 'pang') } }", "no operation 'pang'"},
        {"object { name = 'A', Probe { whenEnabled = call(ref 'A', 'note', 3) } }", "expected a text"},
        {"object { tag = 'Nonsense' }", "unknown tag"},
        {"object { layer = 'Nonsense' }", "unknown layer"},
        {"object { position = { 0, 0 / 0, 0 } }", "expected a number"},
        {"object { Probe { number = print } }", "cannot hold a function"},
        {"object {", "expected"},
        {"local a = object {} a[1] = a return a", "placed twice"},
        {"local a = {} a[1] = a return object { a }", "contains itself"},
        {"local a = {} for _ = 1, 60 do a = { a, a } end return object { a }", "too large"},
        {"local a = object {} for _ = 1, 1e5 do a = object { a } end return a", "too deep"},
        {"while true do end return 1", "without end"},
        {"local function f() return 1 + f() end return f()", "stack overflow"},
        {"local s = 'x' while true do s = s .. s end return s", "not enough memory"},
        {"leak = 1 return object {}", "make it local"},
        {"io.open('/etc/passwd')", "unknown name 'io'"},
        {"rawset(_G, 'leak', 1) return object {}", "cannot assign to 'leak'"},
        {"setmetatable(_G, nil) return object {}", "protected metatable"},
        {"getmetatable('').__index = {} return object {}", "index a boolean"},
        {"string.rep = nil return object {}", "cannot assign to 'string.rep'"},
        {"string.find(string.rep('a', 40), string.rep('a*', 40) .. 'b')", "could take too long"},
        {"string.rep('a', 1 << 20):gsub('a-b', '')", "could take too long"},
        {"for _ in string.rep('a', 1 << 20):gmatch('a*b') do end return object {}", "could take too long"},
        {"object { position = { 1 / 0, 0, 0 } }", "the size that a float holds"},
        {"object { scale = 1e300 }", "the size that a float holds"},
        {"object { Probe { delay = -1 } }", "field 'delay': the number -1 is below zero"},
        {"require '../tools/playtest/prelude'", "no module"},
    };
    // The cases share one test, so each also shows that the loader still works after the runaway
    // loops and memory hogs before it.
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { build(bad.first); }, ThrowsMessage<Error>(HasSubstr(bad.second))) << bad.first;
    }
    // Objects made before the error was found must be gone again, and no probe among them may have
    // left a record.
    EXPECT_TRUE(scenes::roots().empty());
    EXPECT_EQ(Probe::take(), "");
}

TEST_F(Loader, AFileCannotChangeWhatLaterFilesSee) {
    EXPECT_THROW(build("string.upper = string.lower return object {}"), Error);
    // The methods of strings and the library functions must be as before: "A", "bb" and "2" join
    // to "Abb2".
    EXPECT_EQ(content::evaluate("return ('a'):upper() .. string.rep('b', 2) .. math.floor(2.5)").asText(), "Abb2");
}

TEST_F(Loader, TheCheckFindsAFieldThatNamesNoScene) {
    addScene("Lost", R"(return scene { object { name = "Splash", Probe { Next_Scene = "Nowhere" } } })");
    // Lost exists, so naming it is correct even though that scene has a fault of its own. An empty
    // name stands for no scene and passes.
    addScene("Found", R"(return scene { object { Probe { Next_Scene = "Lost" }, Probe { Next_Scene = "" } } })");
    EXPECT_THAT([] { content::checkScene("Lost"); },
                ThrowsMessage<Error>(AllOf(HasSubstr("Lost"), HasSubstr("\"Splash\""), HasSubstr("field 'Next_Scene'"),
                                           HasSubstr("no scene \"Nowhere\""))));
    EXPECT_NO_THROW(content::checkScene("Found"));
}

TEST_F(Loader, RunningOutOfMemoryNamesTheModuleThatTookItAndLetsGoOfIt) {
    namespace fs = std::filesystem;
    // The process id keeps test runs at the same time out of each other's folders.
    const fs::path folder = fs::path(testing::TempDir()) / ("hogs-" + std::to_string(getpid()));
    fs::create_directories(folder);
    // Keeps four strings of 35 MiB, 140 MiB in all, each of a different letter from A to D. The
    // stream is a temporary that closes at the end of the statement, so the file is complete
    // before it is read.
    std::ofstream(folder / "keeper.lua")
        << "local t = {} for i = 1, 4 do t[i] = utf8.char(64 + i):rep(35 << 20) end return t";
    // Asks for 300 MiB in one string, so the failure comes while the module itself runs.
    std::ofstream(folder / "glutton.lua") << "return string.rep('x', 300 << 20)";
    content::open({content::defaultFolder(), folder});
    addScene("Keeping", "require 'keeper' return scene {}");
    addScene("Eating", "require 'glutton' return scene {}");
    addScene("Plain", "return scene { object {} }");

    // Here the blame falls on what a module still holds, and in the check of Eating on the module
    // that was running.
    EXPECT_THAT([] { content::checkScene("Keeping"); },
                ThrowsMessage<Error>(HasSubstr("not enough memory: keeper.lua keeps")));
    // Works only if the memory of the failed check has been let go.
    EXPECT_NO_THROW(content::checkScene("Plain"));
    EXPECT_THAT([] { content::checkScene("Eating"); },
                ThrowsMessage<Error>(HasSubstr("not enough memory while glutton.lua ran")));
    EXPECT_NO_THROW(content::checkScene("Plain"));
    fs::remove_all(folder);
}

TEST_F(Loader, ModulesCannotRequireEachOtherOrLinkOutOfTheFolder) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(testing::TempDir()) / ("loader-" + std::to_string(getpid()));
    fs::create_directories(folder);
    std::ofstream(folder / "hen.lua") << "return require 'egg'";
    std::ofstream(folder / "egg.lua") << "return require 'hen'";
    // The link lies inside the folder but leads out of it, and must be treated like a module that
    // does not exist.
    fs::create_symlink(fs::path(content::defaultFolder()) / "../tools/playtest/prelude.lua", folder / "link.lua");
    content::open({content::defaultFolder(), folder});

    // The message gives the chain of requires in order and ends with the module that closes the
    // circle.
    EXPECT_THAT([] { content::loadModule("hen"); }, ThrowsMessage<Error>(HasSubstr("hen -> egg -> hen")));
    EXPECT_THAT([] { content::loadModule("link"); }, ThrowsMessage<Error>(HasSubstr("no module")));
    fs::remove_all(folder);
}

TEST_F(Loader, AFileGivesTheSameResultEveryTime) {
    const std::string source = R"(
        local keys = {}
        for key in pairs { pear = 1, apple = 1, fig = 1, "first" } do keys[#keys + 1] = key end
        return table.concat(keys, " ") .. " " .. math.random(1000000))";
    // The keys are written as pear, apple, fig, but must come out with the list item first and the
    // names in alphabetical order. The random number at the end must repeat as well.
    const std::string first = content::evaluate(source).asText();
    EXPECT_THAT(first, testing::StartsWith("1 apple fig pear "));
    EXPECT_EQ(content::evaluate(source).asText(), first);
}

TEST_F(Loader, AGamesSceneLetsGoOfTheOtherGamesModules) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(testing::TempDir()) / ("games-" + std::to_string(getpid()));
    // Writing a file again replaces its text, which the test uses to change modules that are
    // already loaded.
    const auto write = [&](const std::string& file, const std::string& source) {
        fs::create_directories((folder / file).parent_path());
        std::ofstream(folder / file) << source;
    };
    const char* folders[] = {"menus", "farm", "sea", "shared"};
    // Farm and Sea stand for two games, and Menu for the menus they share.
    write("scenes.lua", R"(return { { "Menu", "menus.scene" }, { "Farm", "farm.scene" }, { "Sea", "sea.scene" } })");
    for (const std::string name : folders) {
        write(name + "/scene.lua", "require 'shared.mark'; return scene {}");
        write(name + "/mark.lua", "return 'first'");
    }
    content::open({folder, content::defaultFolder()});
    scenes::load("Farm");
    stepFrames();
    // All marks are loaded while the files say "first", and the files are changed afterwards. A
    // later "first" therefore means the module was kept, and "second" that it was read again.
    for (const std::string name : folders) content::loadModule(name + ".mark");
    for (const std::string name : folders) write(name + "/mark.lua", "return 'second'");

    scenes::load("Sea");
    stepFrames();
    // The farm's module is read afresh; the sea's own, the menus' and the shared ones are kept.
    EXPECT_EQ(content::loadModule("farm.mark").asText(), "second");
    for (const char* kept : {"sea.mark", "menus.mark", "shared.mark"}) {
        EXPECT_EQ(content::loadModule(kept).asText(), "first") << kept;
    }
    // Going to the menus is not a change to another game, so the sea's module stays loaded.
    scenes::load("Menu");
    stepFrames();
    EXPECT_EQ(content::loadModule("sea.mark").asText(), "first") << "the menus keep every game's modules";
    fs::remove_all(folder);
}
