/*
 * Keeps the open content of an app and turns it into objects. `Library` owns the `Sandbox` that
 * runs Lua, the lists read on opening, and the modules and templates converted so far; the free
 * functions reach it through `library()`. Source is run in the sandbox, its result is converted to
 * a `Document`, and a `Builder` makes objects from the document's value. A document has to outlive
 * the build that reads it, because its destructor empties the descriptions. `open` has to come
 * first: until then `sandbox()` raises an error.
 */
#include "platform/content/content.h"

#include <algorithm>
#include <list>
#include <set>

#include "platform/content/builder.h"
#include "platform/content/deferred.h"
#include "platform/content/sandbox.h"
#include "platform/core/world.h"

namespace content {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTemplateFolder = "templates";

/// A scene's name with its module, or with its source when it was added at run time.
struct SceneEntry {
    std::string name;
    std::string module;
    std::string source;
};

void defineLayers(const Table& list) {
    const Table& names = list["names"].asTable();
    // The converter keeps whole-number keys below 1 as fields, with the number as text. A name
    // given for layer 0 therefore arrives under "0", and `atoi` turns that back into 0.
    for (const auto& [number, name] : names.fields) layers::define(std::atoi(number.c_str()), name.asText());
    for (int i = 0; i < std::ssize(names.items); ++i) {
        // `items[0]` holds what Lua had at key 1, hence `i + 1`. Numbers that the list leaves out
        // are none and define nothing.
        if (!names.items[i].isNone()) layers::define(i + 1, names.items[i].asText());
    }
    for (const auto& pair : valueAs<List<List<std::string>>>(list["apart"])) {
        layers::setColliding(layers::index(pair[0]), layers::index(pair[1]), false);
    }
}

/// The folder of a module: "city" of "city.scene".
std::string_view folderOf(std::string_view module) { return module.substr(0, module.find('.')); }

/// The open content of the app.
class Library final : public System, public SceneSource {
public:
    std::vector<fs::path> folders;
    std::vector<SceneEntry> sceneList;
    Tags tags;
    // Keeps the documents behind the values that `evaluate` hands out: were one destroyed, the
    // objects and components in its value would be emptied.
    std::list<Document> evaluated;
    std::map<std::string, Document, std::less<>> modules;

    void open(std::vector<fs::path> opened) {
        folders = std::move(opened);
        sandbox_ = std::make_unique<Sandbox>(folders);
        // What the content opened before held is not this content's.
        sceneList.clear();
        tags.clear();
        modules.clear();
        readList("layers", [](const Value& list) { defineLayers(list.asTable()); });
        readList("tags", [&](const Value& list) {
            for (const Value& tag : list.asTable().items) tags.insert(tag.asText());
        });
        readList("scenes", [&](const Value& list) {
            for (const auto& entry : valueAs<List<List<std::string>>>(list)) sceneList.push_back({entry[0], entry[1]});
        });
        World::current().setSource(this);
    }

    Sandbox& sandbox() {
        if (!sandbox_) raiseError("no content is open");
        return *sandbox_;
    }

    std::vector<std::string> names() const override {
        std::vector<std::string> list;
        for (const SceneEntry& entry : sceneList) list.push_back(entry.name);
        return list;
    }

    std::vector<Object*> buildScene(int index) override {
        // Done before the build, so that the other games' modules do not take up memory while this
        // scene's file runs.
        forgetOtherGames(sceneList[index]);
        Builder builder(tags);
        return buildScene(sceneList[index], builder);
    }

    std::vector<Object*> buildScene(const SceneEntry& entry, Builder& builder) {
        const std::string file = entry.module.empty() ? entry.name : Sandbox::fileName(entry.module);
        const Document document =
            entry.module.empty() ? sandbox().run(entry.source, file) : sandbox().runFile(entry.module);
        // The document holds its own converted tables, so the Lua tables that the file made can go
        // before the objects are built.
        sandbox().collectGarbage();
        return buildAs("scene", document, file, builder);
    }

    /// Memory holds one game's content at a time: a scene of one game lets go of the modules kept for the others. A
    /// game is the first folder of its scenes' modules. The first scene's folder, that of the menus, and the folders
    /// that hold no scene are shared by all, and stay.
    void forgetOtherGames(const SceneEntry& entry) {
        const std::string_view menus = folderOf(sceneList.front().module);
        const std::string_view game = folderOf(entry.module);
        // A scene added at run time has no module, so its folder is empty and nothing is forgotten
        // for it.
        if (game.empty() || game == menus) return;
        std::set<std::string_view> others;
        for (const SceneEntry& scene : sceneList) others.insert(folderOf(scene.module));
        // With scenes in the folders menu, city and race, building "city.scene" leaves only race
        // in `others`: "race.cars" is forgotten, while "art.sounds" stays because no scene lies in
        // art. The empty name stands for scenes without a module.
        for (const std::string_view kept : {game, menus, std::string_view()}) others.erase(kept);
        const auto ofOthers = [&](std::string_view module) { return others.contains(folderOf(module)); };
        sandbox().forgetModules(ofOthers);
        std::erase_if(modules, [&](const auto& cached) { return ofOthers(cached.first); });
    }

    Ref<Object> namedTemplate(std::string_view name) override {
        std::string module = fmt::format("{}.{}", kTemplateFolder, name);
        std::ranges::replace(module, '/', '.');
        // A reference into the map, so that the assignment below fills the cache: "city/car" is
        // kept under "templates.city.car". The entry stays null when there is no such module or
        // the build fails, and the next call tries again.
        Ref<Object>& known = templates_[module];
        if (!known && sandbox().hasModule(module)) {
            Builder builder(tags);
            known = buildAs("template", sandbox().runFile(module), Sandbox::fileName(module), builder).front();
        }
        return known;
    }

private:
    template <class Read>
    void readList(const char* module, Read read) {
        const Document document = sandbox_->runFile(module);
        within([&] { return Sandbox::fileName(module); }, [&] { read(document.value()); });
    }

    static std::vector<Object*> buildAs(const std::string& type, const Document& document, const std::string& file,
                                        Builder& builder) {
        return within([&] { return file; },
                      [&] {
                          const Value& value = document.value();
                          // The type comes from the mark that the sandbox put on the Lua table. A
                          // plain table has an empty type and is refused here.
                          if (value.kind() != Value::Kind::Table || value.asTable().type != type) {
                              value.raiseExpected("the file to return a " + type);
                          }
                          return builder.build(value);
                      });
    }

    std::unique_ptr<Sandbox> sandbox_;
    std::map<std::string, Ref<Object>> templates_;
};

SYSTEM(Library);

Library& library() { return systemOf<Library>(); }

/// Builds and throws away each different deferred part below `tops`, which belong to the scene `whole`.
void checkDeferred(const std::vector<Object*>& tops, const std::vector<Object*>& whole,
                   std::set<std::string>& checked) {
    for (const Object* top : tops) {
        for (const Ref<Deferred>& part : top->getAllInChildren<Deferred>(Hidden::Include)) {
            // The source text is the key, so parts with the same module, function and argument are
            // built once. This also ends the recursion when a part contains itself.
            if (!checked.insert(part->source()).second) continue;
            const Document document = library().sandbox().run(part->source(), part->module);
            Builder builder(library().tags, part->object(), whole);
            builder.checkSceneNames(library().names());
            const auto built = within([&] { return part->source(); }, [&] { return builder.build(document.value()); });
            // Parts nested in this one may refer to its objects as well as to those of the scene,
            // so the next level searches both.
            std::vector<Object*> widened = built;
            widened.insert(widened.end(), whole.begin(), whole.end());
            checkDeferred(built, widened, checked);
            // Only after the recursion, as the nested parts are hosted by these objects and search
            // among them.
            builder.discard();
        }
    }
}

}  // namespace

void open(std::vector<std::string> folders) { library().open({folders.begin(), folders.end()}); }

std::string defaultFolder() {
    std::error_code error;
    // A program at /opt/game/bin/run gives /opt/game/bin here, so the installed content is looked
    // for below /opt/game/share. From /src/build/debug/bin the three steps up lead to
    // /src/content.
    const fs::path programs = fs::read_symlink("/proc/self/exe", error).parent_path();
    const fs::path installed = programs.parent_path() / "share/torvane-mech-shift/content";
    // In a source tree the programs lie in build/<preset>/bin.
    return fs::exists(installed, error) ? installed : (programs / "../../../content").lexically_normal();
}

Value evaluate(std::string_view source, std::string_view name) {
    return library().evaluated.emplace_back(library().sandbox().run(source, name)).value();
}

Value loadModule(std::string_view module) {
    auto& modules = library().modules;
    auto found = modules.find(module);
    // `require` runs before anything is inserted, so a module that fails leaves no entry behind.
    // One that succeeds is converted once and then served from here until its game is forgotten or
    // other content is opened.
    if (found == modules.end()) found = modules.emplace(module, library().sandbox().require(module)).first;
    return found->second.value();
}

Ref<Object> build(const Value& description, Ref<Object> parent) {
    // The builder is gone at the end of this statement. It has finished by then, so the objects
    // outlive it.
    const std::vector<Object*> objects = Builder(library().tags).build(description);
    const Ref<Object> first = objects.empty() ? nullptr : objects.front();
    if (description.asTable().type != "template") World::current().enter(objects, parent.get());
    return first;
}

void buildSource(std::string_view source, std::string_view name, Object& parent) {
    const Document document = library().sandbox().run(source, name);
    World::current().enter(Builder(library().tags, parent).build(document.value()), &parent);
}

void addScene(std::string name, std::string source) {
    std::vector<SceneEntry>& list = library().sceneList;
    auto entry = std::ranges::find(list, name, &SceneEntry::name);
    // A new name gets an empty entry at the end of the list. A known name keeps its entry and thus
    // its index, and the assignment below replaces its module and source.
    if (entry == list.end()) entry = list.emplace(entry);
    *entry = {std::move(name), "", std::move(source)};
}

std::vector<std::string> sceneNames() { return library().names(); }

std::vector<std::string> templateNames() {
    std::vector<std::string> names;
    for (const fs::path& folder : library().folders) {
        const fs::path templates = folder / kTemplateFolder;
        std::error_code error;
        // A folder without templates sets `error` and gives an end iterator, so the loop is
        // skipped. A file templates/city/car.lua becomes "city/car", the form that `namedTemplate`
        // takes.
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(templates, error)) {
            if (file.path().extension() != ".lua") continue;
            names.push_back(file.path().lexically_relative(templates).replace_extension());
        }
    }
    std::ranges::sort(names);
    return names;
}

void checkScene(std::string_view name) {
    const auto entry = std::ranges::find(library().sceneList, name, &SceneEntry::name);
    if (entry == library().sceneList.end()) raiseError(fmt::format("unknown scene \"{}\"", name));
    Builder builder(library().tags);
    builder.checkSceneNames(library().names());
    // The overload that takes a builder does not forget other games' modules, and it leaves the
    // builder here, where `discard` can reach it.
    const std::vector<Object*> tops = library().buildScene(*entry, builder);
    std::set<std::string> checked;
    checkDeferred(tops, tops, checked);
    builder.discard();
}

}  // namespace content
