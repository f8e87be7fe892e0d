/*
 * Runs content files in a Lua state with limits on memory and steps. `run`, `runFile` and
 * `require` clear the Lua stack, push a function and its arguments, and leave the rest to
 * `finish`, which calls it and converts the result to a `Document`. Modules are kept in a registry
 * table by name, and `moduleBytes_` notes what loading each one cost, so that the largest can be
 * dropped when memory runs short. `markDescription` gives tables a metatable that leads to an
 * `Origin`, from which the converter learns their type and place.
 */
#include "platform/content/sandbox.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <lua.hpp>
#include <sstream>

#include "platform/core/describe.h"

namespace content {
namespace {

constexpr std::size_t kMostBytes = std::size_t{256} << 20;
constexpr long kMostSteps = 200'000'000;
// The count hook runs once in so many instructions, so the step limit is noticed up to that much
// late.
constexpr int kStepsPerCheck = 100'000;
constexpr int kMostCallers = 6;
constexpr int kCollectAtPercent = 140;  // Of the memory that the last collection left.
constexpr const char* kModules = "modules";

/// Adds the lines that led to an error, which often lies in a builder that many files call.
int addCallers(lua_State* lua) {
    std::string message = luaL_tolstring(lua, 1, nullptr);
    lua_Debug frame;
    // This runs as the message handler, before the failed call is unwound, so the frames of the
    // callers can still be read.
    for (int level = 1; level <= kMostCallers && lua_getstack(lua, level, &frame); ++level) {
        lua_getinfo(lua, "Sl", &frame);
        const std::string place = fmt::format("{}:{}", frame.short_src, frame.currentline);
        // C functions have no current line and report -1, so they are left out.
        if (frame.currentline >= 0 && message.find(place) == std::string::npos) message += ", from " + place;
    }
    lua_pushstring(lua, message.c_str());
    return 1;
}

/// Module names are words joined by dots, so none can lead out of the content folder.
bool isModuleName(std::string_view name) {
    // `std::isalnum` is undefined for negative values, which a plain `char` can have; hence
    // `unsigned char`.
    const auto allowed = [](unsigned char letter) { return std::isalnum(letter) || letter == '_' || letter == '.'; };
    return !name.empty() && name.front() != '.' && name.find("..") == std::string_view::npos &&
           std::ranges::all_of(name, allowed);
}

bool liesWithin(const std::filesystem::path& file, const std::filesystem::path& folder) {
    std::error_code error;
    // `relative` resolves symbolic links first, so a link that leads out of the folder gives a
    // path that starts with "..". On an error the path is empty and the file is refused.
    const std::filesystem::path relative = std::filesystem::relative(file, folder, error);
    return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

Sandbox::Sandbox(std::vector<std::filesystem::path> folders)
    : folders_(std::move(folders)), lua_(lua_newstate(&allocate, this)) {
    lua_gc(lua_, LUA_GCINC, kCollectAtPercent, 0, 0);
    openVocabulary(lua_);
    lua_sethook(
        lua_,
        [](lua_State* lua, lua_Debug* /*event*/) {
            // The budget of 200,000,000 steps is down to 0 after 2,000 calls of the hook, and the
            // next one raises the error.
            if ((of(lua).stepsLeft_ -= kStepsPerCheck) < 0) luaL_error(lua, "the file runs without end");
        },
        LUA_MASKCOUNT, kStepsPerCheck);
}

Sandbox::~Sandbox() { lua_close(lua_); }

void* Sandbox::allocate(void* sandbox, void* block, std::size_t oldSize, std::size_t newSize) {
    auto& self = *static_cast<Sandbox*>(sandbox);
    // For a new block Lua passes the kind of object in `oldSize`, not a size, and counting it
    // would spoil the total.
    if (!block) oldSize = 0;
    const std::size_t usedAfter = self.usedBytes_ - oldSize + newSize;
    // Only growth is refused, as Lua relies on shrinking to succeed. On null Lua collects garbage
    // and tries again before it reports a memory error.
    if (newSize > oldSize && usedAfter > kMostBytes) return nullptr;
    void* moved = self.blocks_.resize(block, oldSize, newSize);
    // Freeing also gives null but has to be counted. When a resize fails, the old block is still
    // there and the total stays.
    if (moved || newSize == 0) self.usedBytes_ = usedAfter;
    return moved;
}

Sandbox& Sandbox::of(lua_State* lua) {
    void* sandbox = nullptr;
    lua_getallocf(lua, &sandbox);
    return *static_cast<Sandbox*>(sandbox);
}

std::string Sandbox::fileName(std::string_view module) {
    std::string name(module);
    std::ranges::replace(name, '.', '/');
    return name + ".lua";
}

std::optional<std::filesystem::path> Sandbox::findFile(std::string_view module) const {
    if (!isModuleName(module)) return std::nullopt;
    for (const std::filesystem::path& folder : folders_) {
        const std::filesystem::path file = folder / fileName(module);
        std::error_code error;
        // The first folder that has the file wins, so the order of the folders decides between
        // modules of the same name.
        if (std::filesystem::is_regular_file(file, error) && liesWithin(file, folder)) return file;
    }
    return std::nullopt;
}

void Sandbox::pushChunk(std::string_view source, std::string_view name) {
    const std::string chunkName = fmt::format("={}", name);
    // The "=" before the name makes Lua show it unchanged in messages, and "t" accepts source text
    // but no precompiled chunks.
    if (luaL_loadbufferx(lua_, source.data(), source.size(), chunkName.c_str(), "t") == LUA_OK) return;
    const std::string message = lua_tostring(lua_, -1);
    lua_pop(lua_, 1);
    raiseError(message);
}

void Sandbox::pushFile(std::string_view module) {
    const std::optional<std::filesystem::path> file = findFile(module);
    if (!file) raiseError(fmt::format("the content has no module \"{}\"", module));
    std::ostringstream source;
    source << std::ifstream(*file).rdbuf();
    pushChunk(source.view(), fileName(module));
}

void Sandbox::pushModule(lua_State* lua, const std::string& module) {
    luaL_getsubtable(lua, LUA_REGISTRYINDEX, kModules);
    // Either way the module's value ends up on top of the stack, with the table of modules below
    // it.
    if (lua_getfield(lua, -1, module.c_str()) != LUA_TNIL) return;
    lua_pop(lua, 1);

    const bool circular = std::ranges::count(requiring_, module) > 0;
    // Added before the error is raised, so that the message shows the whole circle, as in "a -> b
    // -> a".
    requiring_.push_back(module);
    if (circular) raiseError(fmt::format("modules require each other: {}", fmt::join(requiring_, " -> ")));
    const std::size_t before = usedBytes_;
    pushFile(module);
    lua_call(lua, 0, 1);
    if (lua_isnil(lua, -1)) raiseError(fileName(module) + " returns nothing");
    // Not reached when the module fails: its name stays in the list, and `finish` uses it to say
    // which file ran out of memory.
    requiring_.pop_back();
    // The growth includes modules that this one was the first to require. It is 0 when a
    // collection in between freed more than the module took.
    moduleBytes_[module] = usedBytes_ > before ? usedBytes_ - before : 0;
    lua_pushvalue(lua, -1);
    // The copy is consumed here, and the original stays on the stack as the result.
    lua_setfield(lua, -3, module.c_str());
}

Document Sandbox::run(std::string_view source, std::string_view name) {
    lua_settop(lua_, 0);
    pushChunk(source, name);
    return within([&] { return name; }, [&] { return finish(0); });
}

Document Sandbox::runFile(std::string_view module) {
    lua_settop(lua_, 0);
    pushFile(module);
    return within([&] { return fileName(module); }, [&] { return finish(0); });
}

Document Sandbox::require(std::string_view module) {
    lua_settop(lua_, 0);
    lua_getglobal(lua_, "require");
    lua_pushlstring(lua_, module.data(), module.size());
    return finish(1);
}

Document Sandbox::finish(int argumentCount) {
    stepsLeft_ = kMostSteps;
    requiring_.clear();
    lua_getfield(lua_, LUA_REGISTRYINDEX, kBeginRun);
    lua_call(lua_, 0, 0);
    lua_pushcfunction(lua_, &addCallers);
    // The handler goes below the function and its arguments, to slot 1, which is the position
    // given to `lua_pcall`. This needs a stack that held nothing else.
    lua_insert(lua_, 1);
    const int status = lua_pcall(lua_, argumentCount, 1, 1);
    if (status != LUA_OK) {
        // Copied, because `collectGarbage` clears the stack and the Lua string may go with it.
        std::string message = lua_isstring(lua_, -1) ? lua_tostring(lua_, -1) : "the file could not be run";
        collectGarbage();
        if (status == LUA_ERRMEM) {
            // The module that was running when memory ran out, or else the one that holds the most.
            message = requiring_.empty()
                          ? releaseLargestModule()
                          : fmt::format("not enough memory while {} ran; make it smaller", fileName(requiring_.back()));
        }
        raiseError(message);
    }
    // Converting takes a little memory too, and must not be the one to run out.
    if (usedBytes_ > kMostBytes / 2) lua_gc(lua_, LUA_GCCOLLECT);
    // More than 128 of the 256 MB are still in use after a full collection, so live data is the
    // cause. Dropping the largest module makes room for the next run.
    if (usedBytes_ > kMostBytes / 2) raiseError(releaseLargestModule());
    return Document(lua_);
}

std::string Sandbox::releaseLargestModule() {
    constexpr int kMegabyte = 20;
    const auto largest = std::ranges::max_element(moduleBytes_, {}, &std::pair<const std::string, std::size_t>::second);
    if (largest == moduleBytes_.end()) return "not enough memory";
    const std::string module = largest->first;
    // Name and message are made before the module is forgotten, since that erases the entry to
    // which `largest` points.
    const std::string message =
        fmt::format("not enough memory: {} keeps {} MB, the most of any module; make it smaller", fileName(module),
                    largest->second >> kMegabyte);
    forgetModules([&](std::string_view kept) { return kept == module; });
    collectGarbage();
    return message;
}

void Sandbox::collectGarbage() {
    // Values on the stack count as in use. Clearing it lets them be collected, so callers must
    // have taken what they need.
    lua_settop(lua_, 0);
    lua_gc(lua_, LUA_GCCOLLECT);
}

void Sandbox::forgetModules(const std::function<bool(std::string_view)>& test) {
    lua_settop(lua_, 0);
    luaL_getsubtable(lua_, LUA_REGISTRYINDEX, kModules);
    std::vector<std::string> forgotten;
    lua_pushnil(lua_);
    while (lua_next(lua_, 1) != 0) {
        lua_pop(lua_, 1);
        if (lua_type(lua_, -1) == LUA_TSTRING && test(lua_tostring(lua_, -1)))
            forgotten.emplace_back(lua_tostring(lua_, -1));
    }
    // This drops the table's reference and the recorded size; the memory itself comes back with a
    // later collection.
    for (const std::string& module : forgotten) {
        lua_pushnil(lua_);
        lua_setfield(lua_, 1, module.c_str());
        moduleBytes_.erase(module);
    }
    lua_settop(lua_, 0);
}

void Sandbox::markDescription(lua_State* lua, const char* type) {
    lua_Debug caller{};
    if (lua_getstack(lua, 1, &caller)) lua_getinfo(lua, "Sl", &caller);
    // Tables of one type made at the same place in a file share one metatable, so a loop that
    // makes a thousand objects adds a single origin.
    const auto [mark, isNew] = marks_.try_emplace({type, caller.short_src, caller.currentline});
    if (isNew) {
        const TypeInfo* described = types::find(type);
        const bool isAsset = described && described->category == TypeInfo::Category::Asset;
        const bool isObject = std::string_view(type) == "object" || std::string_view(type) == "template";
        lua_createtable(lua, 1, 1);
        // The origin is appended further down, so the present size is the index it will get.
        lua_pushinteger(lua, std::ssize(origins_));
        lua_rawsetp(lua, -2, this);
        // With this field set, Lua's `getmetatable` gives false and `setmetatable` refuses to
        // replace the mark.
        lua_pushboolean(lua, false);
        lua_setfield(lua, -2, "__metatable");
        mark->second = luaL_ref(lua, LUA_REGISTRYINDEX);
        origins_.push_back({type, fmt::format("{}:{}", caller.short_src, caller.currentline),
                            isObject || (described && !isAsset), isAsset});
    }
    lua_rawgeti(lua, LUA_REGISTRYINDEX, mark->second);
    lua_setmetatable(lua, -2);
}

const Sandbox::Origin* Sandbox::originOf(lua_State* lua, int index) const {
    if (!lua_getmetatable(lua, index)) return nullptr;
    // The sandbox's address is the key, so a metatable that was set for another purpose has no
    // number there and gives null.
    const Origin* origin = lua_rawgetp(lua, -1, this) == LUA_TNUMBER ? &origins_[lua_tointeger(lua, -1)] : nullptr;
    lua_pop(lua, 2);
    return origin;
}

}  // namespace content
