// The globals of a content file.

#include <algorithm>
#include <lua.hpp>

#include "platform/content/sandbox.h"
#include "platform/core/describe.h"

namespace content {
namespace {

/// The part of the vocabulary that is simplest to write in Lua. It gets the namespaces of the constructors.
constexpr std::string_view kPrelude = R"lua(
local namespaces = ...
for _, name in ipairs { "collectgarbage", "dofile", "load", "loadfile", "pcall", "xpcall", "warn" } do
  _G[name] = nil
end
string.dump = nil

local set_metatable, require_module, seed, random = setmetatable, require, math.randomseed, math.random

-- A finaliser would run beyond the reach of the step limit.
function setmetatable(target, metatable)
  if metatable and rawget(metatable, "__gc") ~= nil then error("content cannot have finalisers", 2) end
  return set_metatable(target, metatable)
end

-- Each file draws the same numbers, whatever was loaded before it.
local states, depth = {}, 0
function math.randomseed(value) states[depth] = math.tointeger(value) or 0 end
function math.random(low, high)
  states[depth] = (states[depth] or 0) + 1
  seed(states[depth])
  if high then return random(low, high) elseif low then return random(low) end
  return random()
end
function require(module)
  depth = depth + 1
  states[depth] = 0
  local value = require_module(module)
  depth = depth - 1
  return value
end

-- What one file changes here, every later file would see.
local guarded, raw_set = {}, rawset
local function refuse(prefix, name) error(("cannot assign to '%s%s'; make it local"):format(prefix, name), 3) end
local function make_strict(target, prefix)
  guarded[target] = true
  set_metatable(target, {
    __index = function(_, name) error(("unknown name '%s%s'"):format(prefix, name), 2) end,
    __newindex = function(_, name) refuse(prefix, name) end,
    __metatable = false,
  })
end
local function read_only(library, prefix)
  local view = set_metatable({}, {
    __index = library,
    __newindex = function(_, name) refuse(prefix, name) end,
    __metatable = false,
  })
  guarded[view] = true
  return view
end
function rawset(target, key, value)
  if guarded[target] then refuse("", tostring(key)) end
  return raw_set(target, key, value)
end

for name, namespace in pairs(namespaces) do
  _G[name] = namespace
  make_strict(namespace, name .. ".")
end
for _, name in ipairs { "string", "table", "math", "utf8" } do _G[name] = read_only(_G[name], name .. ".") end
local text_methods = getmetatable ""
text_methods.__index, text_methods.__metatable = string, false
make_strict(_G, "")

return function() states, depth = {}, 0 end
)lua";

const char* constructorName(lua_State* lua) {
    return static_cast<const char*>(lua_touserdata(lua, lua_upvalueindex(1)));
}

/// `Name { ... }` marks its table and returns it.
int construct(lua_State* lua) {
    luaL_checktype(lua, 1, LUA_TTABLE);
    // Drops extra arguments, so that the table is on top of the stack, where `markDescription`
    // looks for it.
    lua_settop(lua, 1);
    // `scene(object { ... })` gets the inner table already marked, and ends here with an error
    // rather than marking it twice.
    if (const Sandbox::Origin* origin = Sandbox::of(lua).originOf(lua, 1)) {
        return luaL_error(lua, "this table is already the %s of %s", origin->type.c_str(), origin->source.c_str());
    }
    Sandbox::of(lua).markDescription(lua, constructorName(lua));
    return 1;
}

/// `ref(target)`, `show(target)`, `hide(target)` and `call(target, operation, argument)`.
int constructFromArguments(lua_State* lua) {
    luaL_argcheck(lua, lua_toboolean(lua, 1), 1, "no target");
    int argument = 0;
    // Pads missing arguments with nil and cuts extra ones, so that the new table lies at index 4
    // and the loop can read 1 to 3. `call(door, "Open")` stores nil as `argument`, which in Lua
    // leaves the key out.
    lua_settop(lua, 3);
    lua_createtable(lua, 0, 3);
    for (const char* field : {"target", "operation", "argument"}) {
        lua_pushvalue(lua, ++argument);
        lua_setfield(lua, -2, field);
    }
    Sandbox::of(lua).markDescription(lua, constructorName(lua));
    return 1;
}

/// `type_of(description)` is its constructor's name, as C++ spells it; nil for anything else.
int typeOf(lua_State* lua) {
    const Sandbox::Origin* origin = lua_istable(lua, 1) ? Sandbox::of(lua).originOf(lua, 1) : nullptr;
    lua_pushstring(lua, origin ? origin->type.c_str() : nullptr);
    return 1;
}

// The prelude keeps this function to itself and gives content a wrapper that also restarts the
// random numbers. A C++ `Error` becomes a Lua error here; the fixed "%s" keeps percent signs in
// its message from being read as a format.
int requireModule(lua_State* lua) {
    try {
        Sandbox::of(lua).pushModule(lua, luaL_checkstring(lua, 1));
        return 1;
    } catch (const Error& error) {
        return luaL_error(lua, "%s", error.what());
    }
}

// The iterator that `sortedPairs` returns. Its upvalues are the table, the sorted list of its keys
// and the last position given, so it ignores the arguments that a `for` loop passes. Keys added
// during the loop are not in the list and are not visited.
int nextSorted(lua_State* lua) {
    lua_Integer position = lua_tointeger(lua, lua_upvalueindex(3));
    while (lua_rawgeti(lua, lua_upvalueindex(2), ++position) != LUA_TNIL) {
        lua_pushvalue(lua, -1);
        // Swaps the copy of the key for its present value. A key that the loop's body has set to
        // nil since the sort is skipped.
        if (lua_rawget(lua, lua_upvalueindex(1)) != LUA_TNIL) {
            lua_pushinteger(lua, position);
            lua_replace(lua, lua_upvalueindex(3));
            return 2;
        }
        lua_pop(lua, 2);
    }
    return 1;
}

/// Lua's own order of keys differs from run to run. This one gives numbers, then names, each sorted.
int sortedPairs(lua_State* lua) {
    luaL_checktype(lua, 1, LUA_TTABLE);
    lua_settop(lua, 1);
    lua_newtable(lua);
    // Tuples compare the type first, and Lua's code for numbers is below the one for strings. The
    // last member is the key's index in the table at 2, which finds the key again after the sort.
    // `{"a", "b", x = 1, c = 2}` gives 1, 2, c, x.
    std::vector<std::tuple<int, lua_Number, std::string_view, lua_Integer>> order;
    for (lua_pushnil(lua); lua_next(lua, 1);) {
        lua_pop(lua, 1);
        const int type = lua_type(lua, -1);
        // `lua_tostring` is kept to real strings, as it would change a number key in place and
        // confuse `lua_next`.
        order.emplace_back(type, type == LUA_TNUMBER ? lua_tonumber(lua, -1) : 0,
                           type == LUA_TSTRING ? lua_tostring(lua, -1) : "", std::ssize(order) + 1);
        lua_pushvalue(lua, -1);
        lua_rawseti(lua, 2, std::ssize(order));
    }
    std::ranges::sort(order);

    lua_createtable(lua, static_cast<int>(order.size()), 0);
    lua_Integer position = 0;
    for (const auto& key : order) {
        lua_rawgeti(lua, 2, std::get<3>(key));
        lua_rawseti(lua, 3, ++position);
    }
    // Drops the unsorted keys. What remains, with the 0 pushed next, is the three upvalues in the
    // order that `nextSorted` reads them.
    lua_remove(lua, 2);
    lua_pushinteger(lua, 0);
    lua_pushcclosure(lua, &nextSorted, 3);
    return 1;
}

// Keeps the address of the name, not a copy, so the name must live as long as the Lua state.
// `constructorName` reads it back from upvalue 1.
void pushConstructor(lua_State* lua, const char* name, lua_CFunction function) {
    lua_pushlightuserdata(lua, const_cast<char*>(name));
    lua_pushcclosure(lua, function, 1);
}

/// Makes the described classes globals, and pushes the table of their namespaces.
void pushNamespaces(lua_State* lua) {
    lua_newtable(lua);
    for (const TypeInfo* type : types::all()) {
        const std::string_view name = type->name;
        const std::size_t colons = name.find("::");
        if (colons == std::string_view::npos) {
            lua_pushglobaltable(lua);
        } else {
            // For a class named "ui::Button" the colons are at 2: the subtable "ui" is made on
            // first use and found again later, and the constructor is set there as "Button", from
            // offset 4. The constructor itself keeps the full name.
            luaL_getsubtable(lua, -1, std::string(name.substr(0, colons)).c_str());
        }
        pushConstructor(lua, type->name, &construct);
        lua_setfield(lua, -2, colons == std::string_view::npos ? type->name : type->name + colons + 2);
        lua_pop(lua, 1);
    }
}

}  // namespace

void openVocabulary(lua_State* lua) {
    for (const luaL_Reg library : {luaL_Reg{LUA_GNAME, luaopen_base},
                                   {LUA_TABLIBNAME, luaopen_table},
                                   {LUA_STRLIBNAME, luaopen_string},
                                   {LUA_MATHLIBNAME, luaopen_math},
                                   {LUA_UTF8LIBNAME, luaopen_utf8}}) {
        luaL_requiref(lua, library.name, library.func, 1);
    }
    boundPatternMatching(lua);
    for (const char* name : {"scene", "object", "template"}) {
        pushConstructor(lua, name, &construct);
        lua_setglobal(lua, name);
    }
    for (const char* name : {"ref", "show", "hide", "call"}) {
        pushConstructor(lua, name, &constructFromArguments);
        lua_setglobal(lua, name);
    }
    lua_register(lua, "type_of", &typeOf);
    lua_register(lua, "require", &requireModule);
    lua_register(lua, "pairs", &sortedPairs);

    // The prelude runs last, because it captures `require` and then locks the globals: setting a
    // new one from C++ after that would raise an error.
    luaL_loadbuffer(lua, kPrelude.data(), kPrelude.size(), "=(prelude)");
    pushNamespaces(lua);
    lua_call(lua, 1, 1);
    // The prelude returned the function that forgets the random states and the `require` depth. An
    // error inside a required file leaves that depth raised, since the wrapper never gets to lower
    // it.
    lua_setfield(lua, LUA_REGISTRYINDEX, kBeginRun);
    lua_settop(lua, 0);
}

}  // namespace content
