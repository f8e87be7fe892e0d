#pragma once

#include <lua.hpp>

#include "playtest/command.h"

/// Carries values between the game and a script.
namespace playtest {

/// The registry's names for the metatables of objects and components, and of vectors.
inline constexpr const char* kEntityType = "entity";
inline constexpr const char* kVectorType = "vector";

void push(lua_State* lua, const Value& value);
Value pull(lua_State* lua, int index);
/// Pushes a Lua function that calls `function`, with its `Error` as a Lua error.
void pushFunction(lua_State* lua, Command::Function function);
/// Defines what a script can do with an object or a component.
void openEntities(lua_State* lua);

}  // namespace playtest
