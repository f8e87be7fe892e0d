#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/content/block_pool.h"
#include "platform/content/document.h"

struct lua_State;

namespace content {

/// The Lua interpreter that runs content files. It reaches nothing but the content folders, and each run is bounded
/// in steps and memory.
class Sandbox {
public:
    /// Where a description was made, and by which constructor.
    struct Origin {
        std::string type;
        std::string source;
        bool isEntity = false;  ///< An object, a template or a component: what references point to.
        bool isAsset = false;
    };

    explicit Sandbox(std::vector<std::filesystem::path> folders);
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    ~Sandbox();

    Document run(std::string_view source, std::string_view name);
    /// Runs a module's file afresh, whether or not it was required before.
    Document runFile(std::string_view module);
    /// What `require` gives for the module.
    Document require(std::string_view module);
    bool hasModule(std::string_view module) const { return findFile(module).has_value(); }
    /// Lets go of what the finished runs left behind.
    void collectGarbage();
    /// Drops the modules that `require` keeps, for which the test holds; the next `require` runs their files again.
    void forgetModules(const std::function<bool(std::string_view)>& test);

    /// "art.sounds" is "art/sounds.lua".
    static std::string fileName(std::string_view module);
    static Sandbox& of(lua_State* lua);

    /// Marks the table on top of the stack as made by the constructor `type`, at the caller's line.
    void markDescription(lua_State* lua, const char* type);
    /// Null for a plain table.
    const Origin* originOf(lua_State* lua, int index) const;
    /// Pushes the module's value, running its file on first use.
    void pushModule(lua_State* lua, const std::string& module);

private:
    std::optional<std::filesystem::path> findFile(std::string_view module) const;
    void pushFile(std::string_view module);
    void pushChunk(std::string_view source, std::string_view name);
    /// Calls the function on the stack and converts what it returns.
    Document finish(int argumentCount);
    /// Lets go of the kept module that took the most memory, and says which it was.
    std::string releaseLargestModule();

    static void* allocate(void* sandbox, void* block, std::size_t oldSize, std::size_t newSize);

    std::vector<std::filesystem::path> folders_;
    BlockPool blocks_;
    std::size_t usedBytes_ = 0;
    long stepsLeft_ = 0;
    lua_State* lua_ = nullptr;
    std::vector<Origin> origins_;
    /// The metatable that marks each origin, by constructor, file and line.
    std::map<std::tuple<const char*, std::string, int>, int> marks_;
    std::vector<std::string> requiring_;              ///< The modules whose files are running, outermost first.
    std::map<std::string, std::size_t> moduleBytes_;  ///< The memory that each kept module took as it ran.
};

/// Gives content its globals: a safe part of the standard library, and the constructors.
void openVocabulary(lua_State* lua);
/// Refuses a match of the string library that could take too long, before it starts.
void boundPatternMatching(lua_State* lua);
/// The registry's name for the function that `openVocabulary` wants called before each run.
inline constexpr const char* kBeginRun = "begin run";

}  // namespace content
