// References, assets, records and lists.

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>

#include "platform/core/component.h"
#include "platform/core/reading.h"

namespace {

// The innermost reading in progress, or null outside any. `Reading` sets it on construction and
// puts the outer one back on destruction, so nested readings must end in reverse order.
Reading* currentReading = nullptr;

std::string nameOf(const std::type_info& type) {
    // The demangler returns a buffer from `malloc`, hence the `std::free` deleter. It returns null
    // on failure, and then the raw type name has to do.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

Entity* readEntity(const Value& from) {
    if (detail::isEmpty(from)) return nullptr;
    // Only a table with a type describes an entity, and only a reading in progress can resolve it.
    // Any other value must already hold an entity.
    if (from.kind() == Value::Kind::Table && !from.asTable().type.empty() && currentReading) {
        return &currentReading->resolve(from.asTable());
    }
    return from.asEntity();
}

void readFields(const TypeInfo& type, void* to, const Table& from) {
    requireNoItems(from);
    for (const auto& [name, value] : from.fields) readField(type, to, name, value);
}

/// Makes the asset that a table describes; null when the table describes something else.
std::shared_ptr<Asset> makeAsset(Table& description) {
    const TypeInfo* type = types::find(description.type);
    if (!type || type->category != TypeInfo::Category::Asset || !type->create) return nullptr;

    // Owned before its fields are read, so that an error in a field or in `onLoaded` still frees
    // it.
    std::shared_ptr<Asset> asset(static_cast<Asset*>(type->create()));
    within([&] { return fmt::format("{} ({})", description.type, description.source); },
           [&] {
               readFields(*type, asset.get(), description);
               // Comes after the fields, because the hook is there to work on what they hold.
               asset->onLoaded();
           });
    // The asset now holds the data, and `readAsset` keeps it in the table, so the fields are not
    // read again. Emptying the container may leave its storage allocated, hence the request to
    // shrink.
    description.fields = {};
    description.fields.shrink_to_fit();
    return asset;
}

}  // namespace

Reading::Reading() : outer_(std::exchange(currentReading, this)) {}

Reading::~Reading() { currentReading = outer_; }

Reading* Reading::current() { return currentReading; }

void readField(const TypeInfo& type, void* owner, const std::string& name, const Value& from) {
    const FieldInfo* field = type.field(name);
    if (!field) raiseError(fmt::format("{} has no field '{}'", type.name, name));
    within([&] { return fmt::format("field '{}'", name); }, [&] { field->codec->read(field->in(owner), from); });
}

void requireNoItems(const Table& description) {
    if (!description.items.empty()) description.items.front().raiseExpected("only named fields");
}

void Codec<Ref<Object>>::read(Ref<Object>& to, const Value& from) { to = detail::readObject(from); }

void Codec<Ref<Object>>::copy(Ref<Object>& to, const Ref<Object>& from, Copier& copier) {
    to = static_cast<Object*>(detail::counterpart(copier, from.get()));
}

namespace detail {

bool isEmpty(const Value& value) { return value.isNone() || (value.kind() == Value::Kind::Bool && !value.asBool()); }

Object* readObject(const Value& from) {
    Entity* entity = readEntity(from);
    // A component stands for the object that carries it. A null entity fails this cast and passes
    // through the last line as null.
    if (auto* component = dynamic_cast<Component*>(entity)) return &component->object();
    return static_cast<Object*>(entity);
}

// An empty value gives null without an error. An entity that fits is taken as it is; otherwise the
// first fitting component of its object, in list order, is used, and having none is an error.
Entity* readComponent(const Value& from, bool (*fits)(Entity*), const std::type_info& wanted) {
    Entity* entity = readEntity(from);
    if (!entity || fits(entity)) return entity;
    // Wrapping the entity in a reference lets `readObject` go straight to it, without resolving
    // the authored table a second time.
    const Object& object = *readObject(Ref<Entity>(entity));
    for (Component* component : object.componentList()) {
        if (fits(component)) return component;
    }
    raiseError(fmt::format("the object \"{}\" has no {}", object.path(), nameOf(wanted)));
}

std::shared_ptr<Asset> readAsset(const Value& from, bool (*fits)(Asset*), const std::type_info& wanted) {
    if (isEmpty(from)) return nullptr;
    std::shared_ptr<Asset> asset;
    if (from.kind() == Value::Kind::Asset) {
        asset = from.asAsset();
    } else if (from.kind() == Value::Kind::Table) {
        Table& description = from.asTable();
        // Made on first use and kept in the table, so that all fields naming the same table share
        // one asset.
        if (!description.asset) description.asset = makeAsset(description);
        asset = description.asset;
    }
    // A null asset fails `fits` too, as a `dynamic_cast` of null is null. So this also rejects
    // values of other kinds and tables that describe no asset.
    if (!fits(asset.get())) from.raiseExpected("a " + nameOf(wanted));
    return asset;
}

void readRecord(const TypeInfo& type, void* to, const Value& from) {
    if (!from.asTable().type.empty()) from.raiseExpected(fmt::format("a plain table for {}", type.name));
    readFields(type, to, from.asTable());
}

Value writeRecord(const TypeInfo& type, const void* from) {
    std::vector<std::pair<std::string, Value>> fields;
    for (const FieldInfo& field : type.fields) fields.emplace_back(field.name, field.codec->write(field.in(from)));
    return Value::record(std::move(fields));
}

void copyRecord(const TypeInfo& type, void* to, const void* from, Copier& copier) {
    for (const FieldInfo& field : type.fields) field.codec->copy(field.in(to), field.in(from), copier);
}

// The caller stores a new record through this reference before it reads the fields, so a record
// that refers back to its own table finds itself instead of recursing. Outside a reading, the
// single slot is cleared on each call and nothing is shared; the caller has copied the pointer out
// before a nested call clears it again.
std::shared_ptr<void>& sharedRecord(const Value& from) {
    if (currentReading) return currentReading->sharedRecords[&from.asTable()];
    static std::shared_ptr<void> unshared;
    unshared = nullptr;
    return unshared;
}

void readItems(const Value& from, void* list, void (*readItem)(void* list, const Value& item)) {
    if (from.kind() != Value::Kind::Table || !from.asTable().type.empty() || !from.asTable().fields.empty()) {
        from.raiseExpected("a list");
    }
    int number = 0;
    for (const Value& item : from.asTable().items) {
        // Counted before the read, so an error in the first item is reported under "item 1".
        ++number;
        within([&] { return fmt::format("item {}", number); }, [&] { readItem(list, item); });
    }
}

}  // namespace detail
