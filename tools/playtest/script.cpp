#include "playtest/script.h"

#include <fmt/core.h>

#include <map>

#include "playtest/bridge.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;

std::map<std::string, Command::Function>& commands() {
    static std::map<std::string, Command::Function> table;
    return table;
}

int addTraceback(lua_State* lua) {
    luaL_traceback(lua, lua, luaL_tolstring(lua, 1, nullptr), 1);
    return 1;
}

/// Calls the file with the arguments on the stack, which holds nothing else but the message handler.
void runFile(lua_State* lua, const fs::path& file) {
    const int argumentCount = lua_gettop(lua) - 1;
    if (luaL_loadfile(lua, file.c_str()) != LUA_OK) raiseError(lua_tostring(lua, -1));
    lua_insert(lua, 2);
    if (lua_pcall(lua, argumentCount, 0, 1) != LUA_OK) {
        raiseError(lua_isstring(lua, -1) ? lua_tostring(lua, -1) : "the script was cut short");
    }
}

/// `require` looks beside the script, then among the playthroughs and the tests.
void setModulePath(lua_State* lua, const fs::path& script, const fs::path& tree) {
    const std::string path = fmt::format("{0}/?.lua;{1}/playthrough/?.lua;{1}/?.lua",
                                         fs::absolute(script).parent_path().string(), (tree / "tests").string());
    lua_getglobal(lua, "package");
    lua_pushstring(lua, path.c_str());
    lua_setfield(lua, -2, "path");
    lua_pop(lua, 1);
}

/// A playthrough reaches the game through the commands alone: no files, processes or native libraries, through which
/// it could rewrite the save under a relaunch or start an unguarded run.
void closeWaysAround(lua_State* lua) {
    luaL_dostring(lua,
                  "io, package.loaded.io = nil, nil\n"
                  "os.execute, os.remove, os.rename, os.tmpname = nil, nil, nil, nil\n"
                  "package.loadlib, package.cpath = nil, ''\n"
                  "package.searchers[3], package.searchers[4] = nil, nil\n");
    lua_settop(lua, 0);
}

void run(const Options& options) {
    const std::unique_ptr<lua_State, decltype(&lua_close)> state(luaL_newstate(), &lua_close);
    lua_State* lua = state.get();
    luaL_openlibs(lua);
    luaL_dostring(lua, fmt::format("math.randomseed({})", options.seed).c_str());
    lua_settop(lua, 0);
    if (options.playthrough) closeWaysAround(lua);
    for (const auto& [name, function] : commands()) {
        pushFunction(lua, function);
        lua_setglobal(lua, name.c_str());
    }
    const fs::path tree = sourceTree();
    setModulePath(lua, options.script, tree);

    lua_pushcfunction(lua, &addTraceback);
    openEntities(lua);
    luaL_newmetatable(lua, kVectorType);
    runFile(lua, tree / "tools/playtest/prelude.lua");

    push(lua, Value::list({options.scriptArguments.begin(), options.scriptArguments.end()}));
    lua_setglobal(lua, "arg");
    for (const std::string& argument : options.scriptArguments) lua_pushstring(lua, argument.c_str());
    runFile(lua, options.script);
}

}  // namespace

Command::Command(const char* name, Function function) { commands()[name] = function; }

bool runScript(Session& session) {
    try {
        session.restart();
        run(session.options());
        // Quitting runs the disable and destroy calls, which may fail too.
        session.restart();
        return true;
    } catch (const Error& error) {
        session.reportFailure(error.what());
        return false;
    }
}

}  // namespace playtest
