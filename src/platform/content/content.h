#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object.h"

/// The game's data: Lua files that return descriptions of scenes, templates and assets.
namespace content {

/// Gives the current `App` its content and reads the lists of scenes, tags and layers. Modules are looked for in the
/// folders in order. Raises an error when the lists cannot be read.
void open(std::vector<std::string> folders);

/// The content that belongs to the running program, installed or in its source tree.
std::string defaultFolder();

/// Runs a piece of content source, which may `require` modules, and gives what it returns.
Value evaluate(std::string_view source, std::string_view name = "(text)");
/// What a module returns: "art.sounds" is art/sounds.lua.
Value loadModule(std::string_view module);
/// Builds an object, or a list of them, into the current scene, runs the create and enable calls and gives the first.
/// A `template` is built outside the scene.
Ref<Object> build(const Value& description, Ref<Object> parent = {});
/// Runs a piece of content source and builds the list of objects that it returns below `parent`, on the parent's layer.
void buildSource(std::string_view source, std::string_view name, Object& parent);
/// Adds a scene beyond the shipped list, given as the source of its file.
void addScene(std::string name, std::string source);

std::vector<std::string> sceneNames();
/// The names that `scenes::loadTemplate` knows.
std::vector<std::string> templateNames();
/// Builds a scene and its deferred parts without running any of it, and throws it away. Raises the first error in it,
/// also for a field that names a scene that is not in the list.
void checkScene(std::string_view name);

/// While one lives, it notes the class of every component that content builds: what the scenes and templates place.
class Survey {
public:
    Survey();
    Survey(const Survey&) = delete;
    Survey& operator=(const Survey&) = delete;
    ~Survey();

    /// The classes' names, sorted.
    const std::set<std::string>& classes() const { return classes_; }
    /// Called by the builder for each component that it makes.
    static void note(const TypeInfo& type);

private:
    std::set<std::string> classes_;
};

}  // namespace content
