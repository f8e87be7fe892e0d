/*
 * Translates values between the game and Lua and wraps game functions so that scripts can call
 * them. `push` and `pull` start at depth 0 and walk nested tables by recursion, with the Lua stack
 * as their working space. `callFunction` joins the two: it pulls the arguments, calls the game and
 * pushes the result. Errors travel as C++ exceptions until `callFunction` turns them into Lua
 * errors.
 */
#include "playtest/bridge.h"

#include <fmt/core.h>

namespace playtest {
namespace {

// Also ends the walk through a table that contains itself. Pushing counts the outermost table as 1
// and pulling counts it as 0, so 20 levels can go out and 21 can come in.
constexpr int kDeepestNesting = 20;
// Each level keeps its table, key and value on the stack while the next one is handled, so every
// level asks for its own room.
constexpr int kStackPerTable = 8;

void pushTable(lua_State* lua, const Table& table, int depth);

void pushAt(lua_State* lua, const Value& value, int depth) {
    switch (value.kind()) {
        case Value::Kind::None:
            return lua_pushnil(lua);
        case Value::Kind::Bool:
            return lua_pushboolean(lua, value.asBool());
        case Value::Kind::Number:
            // The macro rejects what no integer can hold, and the comparison rejects fractions:
            // 2.5 is cut to 2, differs, and goes out as a float, while 3.0 goes out as the integer
            // 3.
            if (lua_Integer whole = 0; lua_numbertointeger(value.asNumber(), &whole) && whole == value.asNumber()) {
                return lua_pushinteger(lua, whole);
            }
            return lua_pushnumber(lua, value.asNumber());
        case Value::Kind::Text:
            lua_pushstring(lua, value.asText().c_str());
            return;
        case Value::Kind::Table:
            // A description that the game has made into an asset, as in a module's data, is that asset.
            if (const std::shared_ptr<Asset>& asset = value.asTable().asset)
                return lua_pushlightuserdata(lua, asset.get());
            return pushTable(lua, value.asTable(), depth + 1);
        case Value::Kind::Entity:
            if (!value.asEntity()) return lua_pushnil(lua);
            // Built in memory that Lua owns, anew on each push, so one entity pushed twice gives
            // two userdata that are not raw-equal.
            new (lua_newuserdatauv(lua, sizeof(Ref<Entity>), 0)) Ref<Entity>(value.asEntity());
            return luaL_setmetatable(lua, kEntityType);
        case Value::Kind::Asset:
            // A script can only tell whether there is an asset, and whether two are the same.
            return lua_pushlightuserdata(lua, value.asAsset().get());
    }
}

void pushTable(lua_State* lua, const Table& table, int depth) {
    if (depth > kDeepestNesting || !lua_checkstack(lua, kStackPerTable)) raiseError("tables are nested too deeply");
    lua_newtable(lua);
    lua_Integer number = 0;
    for (const Value& item : table.items) {
        // An absent item becomes false, which keeps the list whole.
        const bool absent = item.isNone() || (item.kind() == Value::Kind::Entity && !item.asEntity());
        pushAt(lua, absent ? Value(false) : item, depth);
        lua_rawseti(lua, -2, ++number);
    }
    for (const auto& [name, value] : table.fields) {
        pushAt(lua, value, depth);
        // A none value arrives as nil, which leaves the field out of the table.
        lua_setfield(lua, -2, name.c_str());
    }
    // {x, y} and {x, y, z} become vectors; a record that has x and y among four or more fields
    // stays a plain table.
    if (!table["x"].isNone() && !table["y"].isNone() && table.fields.size() <= 3) luaL_setmetatable(lua, kVectorType);
}

// `index` must be absolute, because the loop below pushes keys and values that would shift a
// relative one.
Value pullAt(lua_State* lua, int index, int depth) {
    switch (lua_type(lua, index)) {
        case LUA_TNONE:
        case LUA_TNIL:
            return {};
        case LUA_TBOOLEAN:
            return lua_toboolean(lua, index) != 0;
        case LUA_TNUMBER:
            return lua_tonumber(lua, index);
        case LUA_TSTRING:
            return lua_tostring(lua, index);
        case LUA_TUSERDATA:
            return *static_cast<Ref<Entity>*>(luaL_checkudata(lua, index, kEntityType));
        case LUA_TTABLE:
            break;
        default:
            raiseError(fmt::format("a {} cannot be passed to the game", luaL_typename(lua, index)));
    }
    if (depth > kDeepestNesting || !lua_checkstack(lua, kStackPerTable)) raiseError("tables are nested too deeply");
    auto table = std::make_shared<Table>();
    // Sized before the walk because `lua_next` promises no order: item 3 may come before item 1.
    table->items.resize(lua_rawlen(lua, index));
    for (lua_pushnil(lua); lua_next(lua, index); lua_pop(lua, 1)) {
        Value item = pullAt(lua, lua_gettop(lua), depth + 1);
        // The type is tested first because `lua_tostring` would change a number key in place and
        // confuse `lua_next`.
        if (lua_type(lua, -2) == LUA_TSTRING) {
            table->fields.emplace_back(lua_tostring(lua, -2), std::move(item));
        } else if (const lua_Integer number = lua_tointeger(lua, -2);
                   number >= 1 && number <= std::ssize(table->items)) {
            // Lua counts from 1. Number keys outside the list's length are dropped, and so are
            // keys such as `true`, which convert to 0.
            table->items[number - 1] = std::move(item);
        }
    }
    return table;
}

int callFunction(lua_State* lua) {
    try {
        std::vector<Value> values;
        for (int index = 1; index <= lua_gettop(lua); ++index) values.push_back(pull(lua, index));
        const auto function = reinterpret_cast<Command::Function>(lua_touserdata(lua, lua_upvalueindex(1)));
        push(lua, function(Arguments(std::move(values))));
        return 1;
    } catch (const std::exception& error) {
        // The "%s" keeps percent signs in the message from being read as a format.
        return luaL_error(lua, "%s", error.what());
    }
}

}  // namespace

void push(lua_State* lua, const Value& value) { pushAt(lua, value, 0); }

Value pull(lua_State* lua, int index) { return pullAt(lua, lua_absindex(lua, index), 0); }

// The pointer travels as the closure's upvalue, so the one `callFunction` serves every function.
void pushFunction(lua_State* lua, Command::Function function) {
    lua_pushlightuserdata(lua, reinterpret_cast<void*>(function));
    lua_pushcclosure(lua, &callFunction, 1);
}

}  // namespace playtest
