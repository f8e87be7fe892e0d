#pragma once

// One declaration per class tells content, bindings, animation events, copying and playtest about it:
//
//     class Door : public Component {            COMPONENT(Door, Component) {
//         ...                                        FIELDS(speed, Handle);
//         DESCRIBED(Door);                           OPERATIONS(Open, Close);
//     };                                         }
//
// A plain struct uses DESCRIBED_DATA and RECORD(Name); an asset uses DESCRIBED_DATA and ASSET(Name, Base).
// The definitions stand outside any namespace and give the full name: COMPONENT(ui::Text, ui::Graphic).

#include <cstddef>
#include <span>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/core/codec.h"

class Component;

/// A `Codec` without its type.
struct FieldCodec {
    void (*read)(void* to, const Value& from);
    Value (*write)(const void* from);
    void (*copy)(void* to, const void* from, Copier& copier);
    const std::type_info* type;
};

/// A described field.
struct FieldInfo {
    const char* name;
    std::size_t offset;  ///< From the start of the whole component, asset or record.
    const FieldCodec* codec;

    void* in(void* owner) const { return static_cast<char*>(owner) + offset; }
    const void* in(const void* owner) const { return static_cast<const char*>(owner) + offset; }
};

/// An operation without arguments, as delayed calls keep it.
using Operation = void (Component::*)();

/// A described operation.
struct OperationInfo {
    const char* name;
    int arity;
    Operation member;  ///< Of its true signature only to `invoke`.
    Value (*invoke)(Operation member, Component& target, const Value* arguments);
    /// Raises an error unless the value suits the first argument; gives it back with references resolved.
    Value (*resolveArgument)(const Value& argument);
};

/// What is known of a described class.
struct TypeInfo {
    enum class Category { Component, Asset, Record };

    const char* name = "";
    Category category = Category::Record;
    void* (*create)() = nullptr;            ///< Null for an abstract class.
    std::vector<FieldInfo> fields;          ///< Those of the base classes too.
    std::vector<OperationInfo> operations;  ///< Those of the base classes too.

    const FieldInfo* field(std::string_view fieldName) const;
    const OperationInfo* operation(std::string_view operationName) const;

    void addFields(std::initializer_list<FieldInfo> added);
    /// An operation named like one of a base class takes its place.
    void addOperations(std::initializer_list<OperationInfo> added);
};

/// The described components and assets, by name.
namespace types {

const TypeInfo* find(std::string_view name);
/// Sorted by name.
std::vector<const TypeInfo*> all();
/// The components that code adds by type (`Object::add`), rather than content placing them; sorted by name.
std::vector<const TypeInfo*> addedByCode();

}  // namespace types

namespace detail {

template <class T>
inline constexpr FieldCodec kFieldCodec{
    [](void* to, const Value& from) { Codec<T>::read(*static_cast<T*>(to), from); },
    [](const void* from) { return Codec<T>::write(*static_cast<const T*>(from)); },
    [](void* to, const void* from, Copier& copier) {
        Codec<T>::copy(*static_cast<T*>(to), *static_cast<const T*>(from), copier);
    },
    &typeid(T),
};

/// Calls operations of one signature.
template <class Result, class... Arguments>
struct Invoker {
    using Member = Result (Component::*)(Arguments...);

    template <std::size_t... Index>
    static Result call(Operation member, Component& target, [[maybe_unused]] const Value* arguments,
                       std::index_sequence<Index...> /*indices*/) {
        return (target.*reinterpret_cast<Member>(member))(valueAs<std::decay_t<Arguments>>(arguments[Index])...);
    }
    static Value invoke(Operation member, Component& target, const Value* arguments) {
        if constexpr (std::is_void_v<Result>) {
            call(member, target, arguments, std::index_sequence_for<Arguments...>());
            return {};
        } else {
            return toValue<std::decay_t<Result>>(
                call(member, target, arguments, std::index_sequence_for<Arguments...>()));
        }
    }
    static Value resolveArgument(const Value& argument) {
        if constexpr (sizeof...(Arguments) == 0) {
            return argument;
        } else {
            return toValue(valueAs<std::decay_t<std::tuple_element_t<0, std::tuple<Arguments...>>>>(argument));
        }
    }
    static OperationInfo describe(const char* name, Member member) {
        return {name, sizeof...(Arguments), reinterpret_cast<Operation>(member), &invoke, &resolveArgument};
    }
};

template <class Owner, class Result, class... Arguments>
OperationInfo describeOperation(const char* name, Result (Owner::*member)(Arguments...)) {
    using Call = Invoker<Result, Arguments...>;
    return Call::describe(name, static_cast<typename Call::Member>(member));
}

template <class Owner, class Result, class... Arguments>
OperationInfo describeOperation(const char* name, Result (Owner::*member)(Arguments...) const) {
    return describeOperation(name, reinterpret_cast<Result (Owner::*)(Arguments...)>(member));
}

/// Makes a class known by name before `main` runs.
struct Registration {
    explicit Registration(const TypeInfo& (*describedType)());
};

/// Notes before `main` runs that some code adds the class by type.
struct AddedByCode {
    explicit AddedByCode(const TypeInfo& (*describedType)());
};

/// Exists once for each class that code adds; naming it where code adds the class is what registers it.
template <class T>
inline const AddedByCode kAddedByCode{&T::describedType};

TypeInfo makeType(const char* name, TypeInfo::Category category, const TypeInfo* base, void* (*create)(),
                  void (*describe)(TypeInfo&));

/// `Root` must be the first base, as fields are found from the address of the whole.
template <class T, class Root>
constexpr void* (*creator())() {
    if constexpr (std::is_default_constructible_v<T>) {
        return []() -> void* { return static_cast<Root*>(new T()); };
    } else {
        return nullptr;
    }
}

template <class Base>
const TypeInfo* baseType() {
    if constexpr (requires { Base::describedType(); }) {
        return &Base::describedType();
    } else {
        return nullptr;
    }
}

}  // namespace detail

/// Ends the declaration of a record or an asset.
#define DESCRIBED_DATA(Class)            \
private:                                 \
    using Self = Class;                  \
    static void describeSelf(TypeInfo&); \
                                         \
public:                                  \
    static const TypeInfo& describedType()

/// Ends the declaration of a component.
#define DESCRIBED(Class)                                                       \
public:                                                                        \
    const TypeInfo& componentType() const override { return describedType(); } \
    DESCRIBED_DATA(Class)

#define DETAIL_JOIN_EXPANDED(first, second) first##second
#define DETAIL_JOIN(first, second) DETAIL_JOIN_EXPANDED(first, second)
#define DETAIL_DEFINE_TYPE(Class, category, base, create)                                                 \
    const TypeInfo& Class::describedType() {                                                              \
        static const TypeInfo described =                                                                 \
            ::detail::makeType(#Class, TypeInfo::Category::category, base, create, &Class::describeSelf); \
        return described;                                                                                 \
    }                                                                                                     \
    void Class::describeSelf([[maybe_unused]] TypeInfo& describedClass)
#define DETAIL_REGISTER_TYPE(Class, Base, Root)                                                        \
    static const ::detail::Registration DETAIL_JOIN(registration, __COUNTER__)(&Class::describedType); \
    DETAIL_DEFINE_TYPE(Class, Root, ::detail::baseType<Base>(), (::detail::creator<Class, ::Root>()))

/// `Base` is the class's first base: `Component`, or a component whose fields and operations it inherits.
#define COMPONENT(Class, Base) DETAIL_REGISTER_TYPE(Class, Base, Component)
/// `Base` is `Asset`, or an asset whose fields it inherits.
#define ASSET(Class, Base) DETAIL_REGISTER_TYPE(Class, Base, Asset)
/// A plain struct that fields and lists can hold; content writes it as a plain table.
#define RECORD(Class) DETAIL_DEFINE_TYPE(Class, Record, nullptr, nullptr)

// Applies a macro to each of up to 64 arguments.
#define DETAIL_PARENS ()
#define DETAIL_RESCAN(...) DETAIL_RESCAN_16(DETAIL_RESCAN_16(DETAIL_RESCAN_16(DETAIL_RESCAN_16(__VA_ARGS__))))
#define DETAIL_RESCAN_16(...) DETAIL_RESCAN_4(DETAIL_RESCAN_4(DETAIL_RESCAN_4(DETAIL_RESCAN_4(__VA_ARGS__))))
#define DETAIL_RESCAN_4(...) DETAIL_RESCAN_1(DETAIL_RESCAN_1(DETAIL_RESCAN_1(DETAIL_RESCAN_1(__VA_ARGS__))))
#define DETAIL_RESCAN_1(...) __VA_ARGS__
#define DETAIL_EACH(macro, ...) DETAIL_RESCAN(DETAIL_EACH_STEP(macro, __VA_ARGS__))
#define DETAIL_EACH_STEP(macro, first, ...) macro(first) __VA_OPT__(DETAIL_EACH_AGAIN DETAIL_PARENS(macro, __VA_ARGS__))
#define DETAIL_EACH_AGAIN() DETAIL_EACH_STEP

#define DETAIL_FIELD(member) {#member, offsetof(Self, member), &::detail::kFieldCodec<decltype(Self::member)>},
#define DETAIL_OPERATION(member) ::detail::describeOperation(#member, &Self::member),

/// The fields that content sets, copying duplicates and scripts read. May stand several times.
#define FIELDS(...) describedClass.addFields({DETAIL_EACH(DETAIL_FIELD, __VA_ARGS__)})
/// The operations that bindings, animation events, messages and scripts call by name. May stand several times.
#define OPERATIONS(...) describedClass.addOperations({DETAIL_EACH(DETAIL_OPERATION, __VA_ARGS__)})
