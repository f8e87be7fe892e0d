/*
 * Gives each test an app of its own, ways to build and find objects, and control over time. The
 * constructor resets the settings, device traits and service plans before it starts the first app,
 * and the destructor ends the last one. Every end of an app goes through `endApp`, so logged
 * faults fail the test at a restart too.
 */
#include "support/game_test.h"

#include <algorithm>

#include "platform/content/content.h"
#include "platform/core/screen.h"
#include "platform/services/device.h"
#include "platform/services/requests.h"
#include "platform/services/settings.h"

namespace {

constexpr int kSeed = 1;

}  // namespace

GameTest::GameTest() {
    // These three are reset once for each test and not in `restartApp`.
    settings::close();
    device::traits() = {};
    services::resetPlans();
    restartApp();
}

GameTest::~GameTest() { endApp(); }

void GameTest::endApp() {
    // The app goes first, so that faults logged while it shuts down are collected too. On the
    // first call there is no app, and the reset does nothing.
    app_.reset();
    for (const std::string& fault : logging::takeFaults()) ADD_FAILURE() << "fault in the log: " << fault;
}

void GameTest::restartApp() {
    endApp();
    screen::setSize(screen::kDefaultSize);
    app_ = std::make_unique<App>(kSeed);
    content::open({content::defaultFolder()});
}

Ref<Object> GameTest::build(const std::string& source) {
    // Looks for the word anywhere in the source: "object {}" becomes "return object {}", while
    // source that has a `return` somewhere is taken as it is.
    const bool isExpression = source.find("return") == std::string::npos;
    return content::build(content::evaluate(isExpression ? "return " + source : source));
}

Ref<Object> GameTest::named(const std::string& name) {
    // Searches one root with all its descendants before the next, so a deep object can come before
    // a later root of the same name.
    for (Object* root : scenes::roots()) {
        if (root->name() == name) return root;
        if (const Ref<Object> found = root->findDescendant(name)) return found;
    }
    ADD_FAILURE() << "there is no object named " << name;
    return nullptr;
}

void GameTest::addScene(const std::string& name, const std::string& source) { content::addScene(name, source); }

void GameTest::stepFrames(int count) {
    for (int frame = 0; frame < count; ++frame) app_->step();
}

// Rounds to whole frames: at 60 a second, 0.25 seconds are 15 steps.
void GameTest::stepSeconds(float seconds) { stepFrames(math::roundToInt(seconds * timing::kFramesPerSecond)); }

bool GameTest::logged(const std::string& text) {
    return std::ranges::any_of(logging::recent(),
                               [&](const logging::Line& line) { return line.text.find(text) != std::string::npos; });
}
