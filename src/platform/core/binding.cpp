/*
 * Turns the authored steps of an event into `Binding`s and runs them. Reading finds the operation
 * of each `call` among the components of its target, so a wrong name fails as the content is read
 * and not when the event fires. `run` takes the authored steps first, then the run-time listeners.
 * Only the authored steps are read, written and copied.
 */
#include "platform/core/binding.h"

#include "platform/core/component.h"

namespace {

constexpr int kDeepestList = 8;

/// Finds the one component of the target that has the operation, given as "Operation" or "Class.Operation".
void bindOperation(Binding& binding, Entity& target, std::string_view written) {
    // The last dot splits off the operation: "Outer.Inner.Open" gives the class "Outer.Inner",
    // looked up as "Outer::Inner", and the name "Open". Without a dot, `npos + 1` wraps to 0 and
    // the name is the whole text.
    const std::size_t dot = written.rfind('.');
    const std::string_view className = dot == std::string_view::npos ? "" : written.substr(0, dot);
    const std::string_view name = written.substr(dot + 1);

    // The target may be a component, and then only that one can match, or an object, and then all
    // its components are tried.
    auto* given = dynamic_cast<Component*>(&target);
    const Object& object = given ? given->object() : static_cast<Object&>(target);
    const TypeInfo* wantedClass = nullptr;
    if (!className.empty()) {
        std::string cppName(className);
        if (const std::size_t inner = cppName.find('.'); inner != std::string::npos) cppName.replace(inner, 1, "::");
        wantedClass = types::find(cppName);
        if (!wantedClass) raiseError(fmt::format("unknown component '{}'", className));
    }
    for (Component* component : object.componentList()) {
        const TypeInfo& type = component->componentType();
        if ((given && component != given) || (wantedClass && &type != wantedClass) || !type.operation(name)) continue;
        // A second match is an error rather than a silent choice of the first.
        if (binding.operation) {
            raiseError(fmt::format("several components of \"{}\" have '{}'; name the class", object.path(), name));
        }
        binding.target = component;
        binding.operation = type.operation(name);
    }
    if (!binding.operation) raiseError(fmt::format("\"{}\" has no operation '{}'", object.path(), written));
}

Binding readCall(const Table& from) {
    Binding binding;
    bindOperation(binding, *valueAs<Ref<Entity>>(from["target"]), from["operation"].asText());
    const OperationInfo& operation = *binding.operation;
    const Value& argument = from["argument"];
    if (operation.arity > 1 || (operation.arity == 0 && !argument.isNone())) {
        raiseError(fmt::format("'{}' takes {} arguments", operation.name, operation.arity));
    }
    // An operation that takes one argument but was given none passes the check above; `runBinding`
    // then hands it the event's value.
    if (!argument.isNone()) binding.argument = operation.resolveArgument(argument);
    return binding;
}

// Flattens nested lists into `to`, in the order written. The outermost list has depth 0, so with a
// limit of 8 lists may nest eight deep, and a ninth raises the error at the end.
void readBindings(std::vector<Binding>& to, const Value& from, int depth) {
    if (detail::isEmpty(from)) return;
    const Table& table = from.asTable();
    const auto place = [&] { return fmt::format("{} ({})", table.type, table.source); };
    if (table.type == "call") {
        to.push_back(within(place, [&] { return readCall(table); }));
    } else if (table.type == "show" || table.type == "hide") {
        const auto action = table.type == "show" ? Binding::Action::Show : Binding::Action::Hide;
        to.push_back({action, within(place, [&] { return valueAs<Ref<Object>>(table["target"]); })});
    } else if (table.type.empty() && table.fields.empty() && depth < kDeepestList) {
        for (const Value& item : table.items) readBindings(to, item, depth + 1);
    } else {
        from.raiseExpected("call, show, hide or a list of them");
    }
}

void runBinding(const Binding& binding, const Value& eventValue) {
    if (binding.action != Binding::Action::Call) {
        // The target was read as an `Object` for show and hide, and is a `Component` for a call. A
        // call whose component is gone does nothing.
        setShown(binding.target.as<Object>(), binding.action == Binding::Action::Show);
    } else if (const Ref<Component> target = binding.target.as<Component>()) {
        const OperationInfo& operation = *binding.operation;
        const Value& argument = binding.argument.isNone() ? eventValue : binding.argument;
        target->guarded(operation.name, [&] { operation.invoke(operation.member, *target, &argument); });
    }
}

}  // namespace

void Bindings::run(const Value& eventValue) const {
    if (empty()) return;
    // A step may change this list, or destroy its owner.
    const Bindings steps = *this;
    for (const Binding& binding : steps.authored) runBinding(binding, eventValue);
    for (const Listener& listener : steps.listeners_) {
        // Checked just before the call, since an earlier step may have destroyed the owner.
        if (listener.owner) listener.owner->guarded("listener", listener.call);
    }
}

void Bindings::listen(Component& owner, std::function<void()> listener) {
    // Listeners of ended owners are cleared out here, as `run` is const and only skips them.
    std::erase_if(listeners_, [](const Listener& old) { return !old.owner; });
    listeners_.push_back({owner, std::move(listener)});
}

void Codec<Bindings>::read(Bindings& to, const Value& from) {
    to.authored.clear();
    readBindings(to.authored, from, 0);
}

Value Codec<Bindings>::write(const Bindings& from) {
    std::vector<Value> steps;
    for (const Binding& binding : from.authored) {
        // Used only when there is no operation, so a call never comes out as "hide".
        const char* action = binding.action == Binding::Action::Show ? "show" : "hide";
        steps.push_back(Value::record({{"target", binding.target},
                                       {"operation", binding.operation ? binding.operation->name : action},
                                       {"argument", binding.argument}}));
    }
    return Value::list(std::move(steps));
}

void Codec<Bindings>::copy(Bindings& to, const Bindings& from, Copier& copier) {
    to.authored = from.authored;
    // The copied steps still point at the source's entities, so the target, and an argument that
    // is an entity, are each replaced by what `counterpart` gives for this copy.
    for (Binding& binding : to.authored) {
        binding.target = detail::counterpart(copier, binding.target.get());
        if (binding.argument.kind() == Value::Kind::Entity) {
            binding.argument = Ref<Entity>(detail::counterpart(copier, binding.argument.asEntity()));
        }
    }
}
