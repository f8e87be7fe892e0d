// Time, scenes, objects, keys and the log.

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/content/content.h"
#include "platform/core/component.h"
#include "platform/input/events.h"
#include "platform/render/sky.h"
#include "playtest/command.h"
#include "playtest/session.h"

using playtest::Session;

namespace {

/// Active objects first, then the hidden ones, each depth first.
std::vector<Object*> objectsUnder(const Ref<Object>& top) {
    // An absent `top` means every root of the scenes; otherwise `top` itself is in the list too.
    std::vector<Object*> objects;
    // A lambda cannot name itself, so it gets itself as `self` to recurse.
    const auto collect = [&](const auto& self, Object* object) -> void {
        objects.push_back(object);
        for (Object* child : object->childList()) self(self, child);
    };
    if (top) {
        collect(collect, top.get());
    } else {
        for (Object* root : scenes::roots()) collect(collect, root);
    }
    // Stable, so that each half stays depth first: active A, hidden B, active C become A, C, B.
    // Commands that take the first match thus prefer an active object.
    std::ranges::stable_partition(objects, &Object::active);
    return objects;
}

/// Scripts may write "ui.Text" as content does.
const TypeInfo& classNamed(std::string name) {
    // Only the first dot is replaced, and a name already written with "::" passes unchanged.
    if (const std::size_t dot = name.find('.'); dot != std::string::npos) name.replace(dot, 1, "::");
    const TypeInfo* type = types::find(name);
    if (!type) raiseError(fmt::format("unknown component '{}'", name));
    return *type;
}

List<Ref<Component>> componentsOf(const playtest::Arguments& arguments) {
    const TypeInfo& type = classNamed(arguments[0].asText());
    List<Ref<Component>> found;
    for (const Object* object : objectsUnder(arguments.get<Ref<Object>>(1))) {
        for (Component* component : object->componentList()) {
            // Compares the address of the registered type, so components of a derived class are
            // not found.
            if (&component->componentType() == &type) found.emplace_back(component);
        }
    }
    return found;
}

/// FNV-1a over 32-bit words.
class Checksum {
public:
    // Each word is mixed into the sum so far, so the order of the words counts. The product wraps
    // at 64 bits, which is well defined for an unsigned type.
    void add(std::uint32_t word) { sum_ = (sum_ ^ word) * 0x100000001B3; }
    void add(Vec3 v) {
        // Takes the bits and not a rounded value, so the smallest drift changes the sum; 0.0 and
        // -0.0 differ as well.
        for (const float number : {v.x, v.y, v.z}) add(std::bit_cast<std::uint32_t>(number));
    }
    std::string text() const { return fmt::format("{:016x}", sum_); }

private:
    std::uint64_t sum_ = 0xCBF29CE484222325;
};

}  // namespace

COMMAND(launch) {
    Session::current().launch();
    return {};
}

COMMAND(restart) {
    // The guard comes before the change, so a refused command leaves the game as it was.
    Session::current().requireMayArrange("restart");
    Session::current().restart();
    return {};
}

COMMAND(step) {
    playtest::stepFrames(arguments.get(0, 1));
    return {};
}

COMMAND(now) { return timing::realNow(); }

COMMAND(time_scale) { return timing::scale(); }

COMMAND(scene) { return scenes::currentName(); }

/// The colour at the top of the sky that is drawn, as "#RRGGBB".
COMMAND(sky) {
    constexpr float kFull = 255;
    const Color zenith = render::currentSky().zenith;
    // Rounds instead of cutting off: 0.5 gives 127.5, then 128, which prints as 80.
    const auto channel = [](float value) { return static_cast<int>(std::lround(value * kFull)); };
    return fmt::format("#{:02X}{:02X}{:02X}", channel(zenith.r), channel(zenith.g), channel(zenith.b));
}

COMMAND(load_scene) {
    Session::current().requireMayArrange("load_scene");
    const std::string& name = arguments[0].asText();
    // A second argument holds the scene's source, which has to be known under `name` before the
    // load asks for it.
    if (!arguments[1].isNone()) content::addScene(name, arguments[1].asText());
    scenes::load(name);
    // `stepFrames` raises what this frame logs as a fault, so a scene that breaks in its first
    // frame fails this command and not a later one.
    playtest::stepFrames(1);
    return {};
}

COMMAND(spawn) {
    Session::current().requireMayArrange("spawn");
    const std::string& source = arguments[0].asText();
    // Lets a script pass a bare description: "{...}" is evaluated as "return {...}", while a
    // source that has its own `return` runs as it is.
    const bool isExpression = source.find("return") == std::string::npos;
    const Ref<Object> object =
        content::build(content::evaluate(isExpression ? "return " + source : source), arguments.get<Ref<Object>>(1));
    // No frame runs here to report what the build logged, so the faults are raised by hand.
    Session::raiseFaults();
    return object;
}

COMMAND(destroy) {
    Session::current().requireMayArrange("destroy");
    destroyNow(arguments[0].asEntity());
    return {};
}

COMMAND(module) { return content::loadModule(arguments[0].asText()); }

COMMAND(find) {
    const std::string& path = arguments[0].asText();
    const auto top = arguments.get<Ref<Object>>(1);
    // The quick search is for active objects anywhere, so it is skipped when `top` limits the
    // search. The walk below then finds hidden objects too.
    if (const Ref<Object> active = top ? nullptr : scenes::find(path)) return active;
    for (Object* object : objectsUnder(top)) {
        if (object->pathEndsWith(path)) return Ref<Object>(object);
    }
    return {};
}

COMMAND(tagged) { return toValue(scenes::findAllWithTag(arguments[0].asText())); }

COMMAND(component) {
    const List<Ref<Component>> found = componentsOf(arguments);
    return found.empty() ? Value() : Value(found.front());
}

COMMAND(components) {
    List<Ref<Component>> found = componentsOf(arguments);
    // Hidden ones stay only when the third argument is true. The test is on the object, so a
    // disabled component of an active object stays in either case.
    if (!arguments.get(2, false)) std::erase_if(found, [](const auto& one) { return !one->object().active(); });
    return toValue(found);
}

COMMAND(object_of) { return arguments.get<Ref<Object>>(0); }

COMMAND(key) {
    const auto key = arguments.get<input::Key>(0);
    // With a state given, only that one event is posted and no frame runs, so a script can hold a
    // key over as many steps as it likes.
    if (!arguments[1].isNone()) {
        input::postKey(key, arguments[1].asBool());
        return {};
    }
    // Press and release get a frame each, so the game sees the key down before it goes up; two
    // frames pass.
    for (const bool down : {true, false}) {
        input::postKey(key, down);
        playtest::stepFrames(1);
    }
    return {};
}

COMMAND(type_text) {
    input::postText(arguments[0].asText());
    playtest::stepFrames(1);
    return {};
}

COMMAND(pause_app) {
    app::notifyPause(arguments[0].asBool());
    return {};
}

COMMAND(quit_requested) { return app::quitRequested(); }

COMMAND(screen_size) { return toValue(Vec2(screen::size())); }

COMMAND(resize) {
    screen::setSize({arguments.get<int>(0), arguments.get<int>(1)});
    return {};
}

COMMAND(screenshot) {
    Session::current().screenshot(arguments[0].asText());
    return {};
}

COMMAND(log) {
    std::vector<Value> lines;
    for (const logging::Line& line : logging::recent()) lines.emplace_back(line.text);
    return Value::list(std::move(lines));
}

COMMAND(checksum) {
    Checksum sum;
    // Hidden objects count too. What components hold does not enter, so two states that differ
    // only in a component's field give the same sum.
    for (const Object* object : objectsUnder({})) {
        for (const char letter : object->name()) sum.add(static_cast<std::uint32_t>(letter));
        sum.add(object->active() ? 1U : 0U);
        sum.add(object->localPosition());
        sum.add(object->localEulerAngles());
        sum.add(object->localScale());
    }
    return sum.text();
}
