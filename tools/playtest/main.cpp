// Runs the real game without a window, as fast as it can, under a Lua script. See docs/playtest.md.

#include <set>

#include "app/size_option.h"
#include "platform/content/content.h"
#include "platform/core/component.h"
#include "playtest/script.h"

namespace {

void listComponents() {
    for (const TypeInfo* type : types::all()) {
        if (type->category == TypeInfo::Category::Component) fmt::print("{}\n", type->name);
    }
}

bool checkContent(playtest::Session& session) {
    int passed = 0;
    int failed = 0;
    const auto check = [&](const auto& load) {
        // Each load has its own `try`, so one failure does not hide the next. Only `Error` is
        // counted; any other exception ends the run in `main`.
        try {
            load();
            // Some faults are only logged. Raising them here keeps such a load from being counted
            // as passed.
            playtest::Session::raiseFaults();
            ++passed;
        } catch (const Error& error) {
            fmt::print(stderr, "{}\n", error.what());
            ++failed;
        }
    };
    session.restart();
    for (const std::string& name : content::sceneNames()) check([&] { content::checkScene(name); });
    for (const std::string& name : content::templateNames()) check([&] { scenes::loadTemplate(name); });
    fmt::print("{} scenes and templates load, {} do not\n", passed, failed);
    // Three loads with one failure print 2 and 1, and the false result becomes a failing exit
    // code.
    return failed == 0;
}

/// Prints each component class that no scene or template of the shipped content places and no code adds.
void listUnplaced(playtest::Session& session) {
    session.restart();
    // The tests' fixtures place classes too, but no player meets those.
    content::open({session.options().contentFolder});
    // Made ahead of the loads so that `classes()` can tell afterwards what they placed; nothing is
    // handed to it directly.
    content::Survey survey;
    for (const std::string& name : content::sceneNames()) content::checkScene(name);
    for (const std::string& name : content::templateNames()) scenes::loadTemplate(name);
    // Unlike in `checkContent`, a fault ends the listing, because a scene that loads only in part
    // would make its classes look unplaced.
    playtest::Session::raiseFaults();

    std::set<std::string_view> added;
    for (const TypeInfo* type : types::addedByCode()) added.emplace(type->name);
    for (const TypeInfo* type : types::all()) {
        // A class without a `create` function cannot be made from content, so it is not reported.
        const bool canBePlaced = type->category == TypeInfo::Category::Component && type->create;
        if (canBePlaced && !survey.classes().contains(type->name) && !added.contains(type->name)) {
            fmt::print("{}\n", type->name);
        }
    }
}

}  // namespace

// The `try` spans the whole body, so the session and the other locals are already destroyed when
// the handler prints its message.
int main(int argc, char** argv) try {
    playtest::Options options;
    bool checking = false;
    bool listing = false;
    bool listingUnplaced = false;
    bool verbose = false;

    CLI::App program("Plays Torvane Mech Shift under a script, without a window.", "playtest");
    // Once the script is named, all that follows belongs to it, even with leading dashes: in
    // `--seed 5 run.lua --fast` the script gets "--fast". The program's own options must come
    // first.
    program.positionals_at_end();
    program.add_option("--seed", options.seed, "The seed of all randomness");
    addSizeOption(program, options.size);
    program.add_option("--save-dir", options.saveFolder, "The saved data; by default an empty temporary folder");
    program.add_option("--content", options.contentFolder, "The content folder");
    program.add_flag("--playthrough", options.playthrough,
                     "Guard the run as a playthrough: after launch() the script may only act as a player, look and "
                     "let time pass");
    program.add_flag("--verbose", verbose, "Print the game's log");
    program.add_flag("--check-content", checking, "Load every scene and template, and report every error");
    program.add_flag("--list-components", listing, "Print one registered name per line");
    program.add_flag("--list-unplaced", listingUnplaced,
                     "Print each component class that no scene or template places and no code adds, one per line");
    program.add_option("script", options.script, "The Lua script");
    program.add_option("arguments", options.scriptArguments, "Its arguments");
    // Returns from `main` by itself on `--help` or a bad option.
    CLI11_PARSE(program, argc, argv);

    // Needs only the registered types, so it is answered before a session is made.
    if (listing) {
        listComponents();
        return EXIT_SUCCESS;
    }
    // Tested before the session starts, so a forgotten script fails at once. The two content modes
    // need none.
    if (!checking && !listingUnplaced && options.script.empty()) raiseError("name a script (see --help)");
    // Set before the session is made, so that the log of its start is printed too.
    if (verbose) logging::printFrom(logging::Level::Info);
    playtest::Session session(options);
    // When several modes are given, `--list-components` wins, then this one, then
    // `--check-content`; a script named beside them does not run.
    if (listingUnplaced) {
        listUnplaced(session);
        return EXIT_SUCCESS;
    }
    return (checking ? checkContent(session) : playtest::runScript(session)) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::fprintf(stderr, "playtest: %s\n", error.what());
    return EXIT_FAILURE;
}
