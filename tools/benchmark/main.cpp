// Prints "name value unit" lines for each scene at its busiest. Each script in tools/benchmark/scenes plays up to its
// scene and measures there, once drawing and once without, in a process of its own each time.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "benchmark/meter.h"
#include "platform/core/component.h"
#include "playtest/script.h"

namespace {

namespace fs = std::filesystem;

// Names given as arguments run in the order given. Without any, every script in the folder runs,
// sorted by path because a directory listing comes in no fixed order.
std::vector<fs::path> scriptsToRun(int argc, char** argv) {
    const fs::path folder = playtest::sourceTree() / "tools/benchmark/scenes";
    std::vector<fs::path> scripts;
    for (int i = 1; i < argc; ++i) scripts.push_back(folder / (std::string(argv[i]) + ".lua"));
    if (!scripts.empty()) return scripts;

    for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
        if (file.path().extension() == ".lua") scripts.push_back(file.path());
    }
    std::ranges::sort(scripts);
    return scripts;
}

// The session has to be declared first. The meter hooks into it and unhooks in its destructor, and
// locals are destroyed in reverse order.
bool measure(const fs::path& script, benchmark::Pass pass) {
    playtest::Session session({.script = script});
    const benchmark::Meter meter(session, pass);
    return playtest::runScript(session);
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc > 1 && argv[1][0] == '-') {
        fmt::print("usage: benchmark [NAME...]   runs tools/benchmark/scenes/NAME.lua, or all of them\n");
        return EXIT_SUCCESS;
    }
    bool allRan = true;
    for (const fs::path& script : scriptsToRun(argc, argv)) {
        for (const benchmark::Pass pass : {benchmark::Pass::Drawing, benchmark::Pass::Stepping}) {
            const pid_t child = fork();
            // The child leaves `main` here, so it never goes on with the parent's loop. Its exit
            // code carries the result.
            if (child == 0) return measure(script, pass) ? EXIT_SUCCESS : EXIT_FAILURE;
            int status = 0;
            // A status other than 0 covers a failed script as well as a child ended by a signal.
            // The remaining passes still run, but the program ends with a failure.
            if (child < 0 || waitpid(child, &status, 0) < 0 || status != 0) allRan = false;
        }
    }
    constexpr double kKibPerMib = 1024;
    rusage usage{};
    // For children this gives the peak of the largest one waited for, not their sum. Linux counts
    // it in KiB, so 204800 is reported as 200 MiB.
    getrusage(RUSAGE_CHILDREN, &usage);
    benchmark::report("memory", static_cast<double>(usage.ru_maxrss) / kKibPerMib, "MiB");
    return allRan ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::fprintf(stderr, "benchmark: %s\n", error.what());
    return EXIT_FAILURE;
}
