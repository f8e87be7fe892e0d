/*
 * Converts the Lua value on top of the stack into a tree of `Value`s that no longer needs the Lua
 * state. `Converter` walks plain tables and assets recursively, but puts objects and components,
 * the entities, in a queue and fills them one after another, so they may refer to each other in
 * circles. Assets are also remembered in the Lua registry, so that later documents share the same
 * `Table`. The `Document` owns the list of entities and empties them when it is destroyed, which
 * breaks those circles.
 */
#include "platform/content/document.h"

#include <fmt/core.h>

#include <algorithm>
#include <lua.hpp>
#include <memory_resource>
#include <unordered_map>

#include "platform/content/sandbox.h"

namespace content {
namespace {

constexpr int kDeepestNesting = 150;
// How far a number key may lie beyond the items so far and still become an item. In an empty table
// key 1000 is an item, while key 1001 becomes the field "1001".
constexpr lua_Integer kLongestGap = 1000;
constexpr const char* kAssetCache = "assets";
constexpr const char* kAssetHolder = "asset holder";

using TablePointer = std::shared_ptr<Table>;

/// Pushes the table that remembers, for as long as an asset's Lua table lives, what it was converted to.
void pushAssetCache(lua_State* lua) {
    // The call leaves the table on the stack whether it found or made it. Only a new one still
    // needs its metatable.
    if (luaL_getsubtable(lua, LUA_REGISTRYINDEX, kAssetCache)) return;
    lua_newtable(lua);
    // Weak keys: an entry does not keep the asset's Lua table alive, and goes when that table is
    // collected.
    lua_pushliteral(lua, "k");
    lua_setfield(lua, -2, "__mode");
    lua_setmetatable(lua, -2);

    luaL_newmetatable(lua, kAssetHolder);
    // Lua frees the holder's memory but knows nothing of the `shared_ptr` in it, so the finalizer
    // has to give up that share.
    lua_pushcfunction(lua, [](lua_State* collecting) {
        std::destroy_at(static_cast<TablePointer*>(lua_touserdata(collecting, 1)));
        return 0;
    });
    lua_setfield(lua, -2, "__gc");
    lua_pop(lua, 1);
}

}  // namespace

/// Turns Lua values into `Value`s, one `Table` for each Lua table.
class Converter {
public:
    Converter(lua_State* lua, Document& document) : lua_(lua), document_(document) {}

    Value convertAll() {
        const int root = lua_gettop(lua_);
        pushAssetCache(lua_);
        assetCache_ = lua_gettop(lua_);
        lua_newtable(lua_);
        waiting_ = lua_gettop(lua_);

        Value value = convert(root, 0);
        // Entities are filled here rather than where they are met, as chains of references can be very long.
        for (std::size_t next = 0; next < document_.entities_.size();) {
            const TablePointer entity = document_.entities_[next++];
            // `next` is already one further, which matches Lua's counting: the entity at index 0
            // has its Lua table in slot 1.
            lua_rawgeti(lua_, waiting_, static_cast<lua_Integer>(next));
            within([&] { return fmt::format("{} ({})", entity->type, entity->source); },
                   [&] { fill(*entity, lua_gettop(lua_), 0); });
            lua_pop(lua_, 1);
        }
        return value;
    }

private:
    /// A converted table; not `finished` while its own contents are being converted.
    struct Known {
        TablePointer table;
        bool finished = false;
    };

    Value convert(int index, int depth) {
        switch (lua_type(lua_, index)) {
            case LUA_TNIL:
                return {};
            case LUA_TBOOLEAN:
                return lua_toboolean(lua_, index) != 0;
            case LUA_TNUMBER:
                return lua_tonumber(lua_, index);
            case LUA_TSTRING:
                // The explicit length keeps texts that contain zero bytes whole.
                return std::string(lua_tostring(lua_, index), lua_rawlen(lua_, index));
            case LUA_TTABLE:
                return convertTable(index, depth);
            default:
                raiseError(fmt::format("a description cannot hold a {}", luaL_typename(lua_, index)));
        }
    }

    TablePointer convertTable(int index, int depth) {
        constexpr int kStackPerTable = 8;
        if (depth > kDeepestNesting || !lua_checkstack(lua_, kStackPerTable))
            raiseError("tables are nested too deeply");
        // The reference stays valid while nested tables are added, because an `unordered_map` does
        // not move its elements.
        Known& known = known_[lua_topointer(lua_, index)];
        // An entity counts as finished before its contents are read, so only a circle made purely
        // of plain tables and assets ends up here.
        if (known.table && !known.finished) raiseError("a table contains itself");
        if (known.table) return known.table;

        const Sandbox::Origin* origin = Sandbox::of(lua_).originOf(lua_, index);
        if (origin && origin->isAsset) known.table = cachedAsset(index);
        if (!known.table) {
            known.table = std::make_shared<Table>(origin ? Table{origin->type, origin->source} : Table{});
            if (origin && origin->isEntity) {
                document_.entities_.push_back(known.table);
                lua_pushvalue(lua_, index);
                lua_rawseti(lua_, waiting_, std::ssize(document_.entities_));
            } else {
                fill(*known.table, index, depth + 1);
                // Stored after the filling, so an asset whose conversion fails is not remembered
                // half done.
                if (origin && origin->isAsset) cacheAsset(index, known.table);
            }
        }
        known.finished = true;
        return known.table;
    }

    void fill(Table& table, int index, int depth) {
        const auto length = static_cast<lua_Integer>(lua_rawlen(lua_, index));
        // Popping one value leaves the key, which `lua_next` needs unchanged. `lua_tostring` would
        // turn a number key into a text in place, so it is called on text keys only.
        for (lua_pushnil(lua_); lua_next(lua_, index); lua_pop(lua_, 1)) {
            const int top = lua_gettop(lua_);
            const lua_Integer number = lua_isinteger(lua_, -2) ? lua_tointeger(lua_, -2) : 0;
            if (lua_type(lua_, -2) == LUA_TSTRING) {
                const char* name = lua_tostring(lua_, -2);
                const auto place = [&] { return fmt::format("field '{}'", name); };
                table.fields.emplace_back(name, within(place, [&] { return convert(top, depth); }));
            } else if (number >= 1 && number <= std::ssize(table.items) + kLongestGap) {
                if (table.items.empty()) table.items.reserve(std::min(length, kLongestGap));
                // Numbers that are skipped become none: after key 1, key 4 makes the list four
                // long with two empty places.
                if (number > std::ssize(table.items)) table.items.resize(number);
                table.items[number - 1] = convert(top, depth);
            } else if (lua_isinteger(lua_, -2)) {
                table.fields.emplace_back(std::to_string(number), convert(top, depth));
            } else {
                raiseError("a description's keys must be names or whole numbers");
            }
        }
        // Lua gives keys in no fixed order. Sorting makes the result the same on each run.
        std::ranges::sort(table.fields, {}, &std::pair<std::string, Value>::first);
    }

    TablePointer cachedAsset(int index) {
        lua_pushvalue(lua_, index);
        lua_rawget(lua_, assetCache_);
        const auto* holder = static_cast<TablePointer*>(lua_touserdata(lua_, -1));
        lua_pop(lua_, 1);
        return holder ? *holder : nullptr;
    }

    void cacheAsset(int index, const TablePointer& table) {
        lua_pushvalue(lua_, index);
        // The `shared_ptr` is constructed before the metatable is set, so the finalizer cannot
        // meet raw memory.
        new (lua_newuserdatauv(lua_, sizeof(TablePointer), 0)) TablePointer(table);
        luaL_setmetatable(lua_, kAssetHolder);
        lua_rawset(lua_, assetCache_);
    }

    lua_State* lua_;
    Document& document_;
    int assetCache_ = 0;  ///< Stack index.
    int waiting_ = 0;     ///< Stack index of the list of the entities' Lua tables.
    // Declared before the map that draws on it, so that it is destroyed after it.
    std::pmr::monotonic_buffer_resource knownMemory_;
    std::pmr::unordered_map<const void*, Known> known_{&knownMemory_};
};

// Delegating makes the destructor run when the conversion fails.
Document::Document(lua_State* lua) : Document() { value_ = Converter(lua, *this).convertAll(); }

Document::~Document() {
    for (const TablePointer& entity : entities_) {
        entity->items.clear();
        entity->fields.clear();
    }
}

}  // namespace content
