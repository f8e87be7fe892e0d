// Objects and components as a script sees them. The prelude adds their methods.

#include <map>

#include "platform/core/component.h"
#include "playtest/bridge.h"
#include "playtest/session.h"

namespace playtest {
namespace {

/// A property of objects; `write` is null for one that can only be read.
struct Property {
    // Plain function pointers, so the lambdas in the table below can capture nothing and get their
    // object as an argument.
    Value (*read)(const Object&);
    void (*write)(Object&, const Value&) = nullptr;
};

const Property& propertyNamed(const std::string& name) {
    // Built on the first call and never changed, so the returned reference stays valid. An entry
    // with a single lambda leaves `write` null and is read-only.
    static const std::map<std::string, Property> kProperties{
        {"name", {[](const Object& o) { return Value(o.name()); }}},
        {"path", {[](const Object& o) { return Value(o.path()); }}},
        {"tag", {[](const Object& o) { return Value(o.tag()); }}},
        {"layer", {[](const Object& o) { return Value(layers::name(o.layer())); }}},
        {"active", {[](const Object& o) { return Value(o.active()); }}},
        {"parent", {[](const Object& o) { return Value(o.parent()); }}},
        {"children", {[](const Object& o) { return toValue(o.children()); }}},
        {"components", {[](const Object& o) { return toValue(o.getAll<Component>()); }}},
        {"forward", {[](const Object& o) { return toValue(o.forward()); }}},
        {"right", {[](const Object& o) { return toValue(o.right()); }}},
        {"up", {[](const Object& o) { return toValue(o.up()); }}},
        {"local_position", {[](const Object& o) { return toValue(o.localPosition()); }}},
        {"local_rotation", {[](const Object& o) { return toValue(o.localRotation()); }}},
        {"scale", {[](const Object& o) { return toValue(o.localScale()); }}},
        {"shown",
         {[](const Object& o) { return Value(o.shown()); }, [](Object& o, const Value& v) { o.setShown(v.asBool()); }}},
        {"position",
         {[](const Object& o) { return toValue(o.position()); },
          [](Object& o, const Value& v) { o.setPosition(valueAs<Vec3>(v)); }}},
        {"rotation",
         {[](const Object& o) { return toValue(o.rotation()); },
          [](Object& o, const Value& v) { o.setRotation(valueAs<Quat>(v)); }}},
    };
    const auto found = kProperties.find(name);
    if (found == kProperties.end()) raiseError(fmt::format("an object has no property '{}'", name));
    return found->second;
}

// Being `noreturn`, it lets `readMember` end with this call and no value.
[[noreturn]] void raiseNoMember(const Component& component, const std::string& name) {
    raiseError(fmt::format("{} has no field or operation '{}'", component.componentType().name, name));
}

Value readMember(const Arguments& arguments) {
    const Ref<Entity> entity = arguments[0].asEntity();
    const std::string& name = arguments[1].asText();
    // Answered before the check for a missing owner, as it is the one question that a script can
    // ask about an entity that is gone.
    if (name == "exists") return static_cast<bool>(entity);
    if (!entity) raiseError(fmt::format("cannot read '{}': its owner is gone", name));
    if (const Ref<Object> object = entity.as<Object>()) return propertyNamed(name).read(*object);

    // Whatever is not an object is taken to be a component, so a new kind of entity would need a
    // branch of its own here and in `writeMember`.
    const Component& component = *entity.as<Component>();
    // The class's own fields come before the common names below, so a field called `enabled` would
    // hide the component's own state. `writeMember` keeps the same order, so that a script reads
    // back what it wrote.
    if (const FieldInfo* field = component.componentType().field(name))
        return field->codec->write(field->in(&component));
    if (name == "object") return Ref<Object>(component.object());
    if (name == "enabled") return component.enabled();
    if (name == "running") return component.running();
    if (name == "class") return component.componentType().name;
    raiseNoMember(component, name);
}

Value writeMember(const Arguments& arguments) {
    const Ref<Entity> entity = arguments[0].asEntity();
    const std::string& name = arguments[1].asText();
    // The guard stands before the name is looked up, so a refused write touches nothing, and the
    // text tells which member was meant.
    Session::current().requireMayArrange("write " + name);
    if (const Ref<Object> object = entity.as<Object>()) {
        const Property& property = propertyNamed(name);
        // Only `shown`, `position` and `rotation` have a writer; `local_position`, for one, ends
        // here.
        if (!property.write) raiseError(fmt::format("'{}' cannot be written", name));
        property.write(*object, arguments[2]);
        return {};
    }
    Component& component = *entity.as<Component>();
    if (const FieldInfo* field = component.componentType().field(name)) {
        writeField(component, *field, arguments[2]);
    } else if (name == "enabled") {
        // Of the common names only this one can be written. `object`, `running` and `class` can be
        // read but end in `raiseNoMember`.
        component.setEnabled(arguments[2].asBool());
    } else {
        raiseNoMember(component, name);
    }
    return {};
}

Value hasOperation(const Arguments& arguments) {
    // An object is no component, so the cast leaves nothing and the answer is false. The `&&` also
    // turns the operation's pointer into a plain true or false.
    const Ref<Component> component = Ref<Entity>(arguments[0].asEntity()).as<Component>();
    return component && component->componentType().operation(arguments[1].asText());
}

/// Takes the component, the operation's name, then its arguments.
Value callOperation(const Arguments& arguments) {
    // The caller must pass a live component and the name of an operation it has, since both
    // lookups are dereferenced at once; `hasOperation` answers that beforehand.
    Component& component = *arguments.get<Ref<Component>>(0);
    const OperationInfo& operation = *component.componentType().operation(arguments[1].asText());
    Session::current().requireMayArrange(fmt::format("call {}", operation.name));
    // `invoke` gets a bare pointer without a length, so there must be exactly `arity` values. The
    // offset of 2 skips the component and the name. With an arity of 2 and one argument given,
    // `arguments[2]` is that argument and `arguments[3]` reads as none; surplus arguments are
    // dropped.
    std::vector<Value> values(operation.arity);
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = arguments[i + 2];
    return operation.invoke(operation.member, component, values.data());
}

// Each push makes a new userdata, so scripts need a value by which to compare entities: slot 3
// with generation 7 gives "3:7".
Value identity(const Arguments& arguments) {
    const detail::Handle handle = Ref<Entity>(arguments[0].asEntity()).handle();
    return fmt::format("{}:{}", handle.slot, handle.generation);
}

}  // namespace

void openEntities(lua_State* lua) {
    // Registered under the name that `pushAt` and `pullAt` use, so this has to run before entities
    // cross over. The metatable is still on the stack when the function ends.
    luaL_newmetatable(lua, kEntityType);
    for (const auto& [name, function] : {std::pair{"read", &readMember},
                                         {"__newindex", &writeMember},
                                         {"has_operation", &hasOperation},
                                         {"call_operation", &callOperation},
                                         {"identity", &identity}}) {
        // Lua itself calls `__newindex` on an assignment, with the entity, the key and the value,
        // which is the order that `writeMember` expects. The other names are ordinary entries of
        // the metatable.
        pushFunction(lua, function);
        lua_setfield(lua, -2, name);
    }
}

}  // namespace playtest
