#pragma once

// How each type of field is read from a `Value`, written to one, and copied.

#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/core/asset.h"
#include "platform/core/binding.h"
#include "platform/core/layers.h"
#include "platform/core/value.h"
#include "platform/math/color.h"
#include "platform/math/curve.h"
#include "platform/math/vector.h"

class Copier;
class Object;
struct TypeInfo;

/// Specialised for every type that a field or an operation's argument may have.
template <class T>
struct Codec;

namespace detail {

#define PLAIN_CODEC_DECLARATION(Type)       \
    void read(Type& to, const Value& from); \
    Value write(const Type& from);
PLAIN_CODEC_DECLARATION(bool)
PLAIN_CODEC_DECLARATION(int)
PLAIN_CODEC_DECLARATION(float)
PLAIN_CODEC_DECLARATION(std::string)
PLAIN_CODEC_DECLARATION(Vec2)
PLAIN_CODEC_DECLARATION(Vec3)
PLAIN_CODEC_DECLARATION(Vec4)
PLAIN_CODEC_DECLARATION(Quat)
PLAIN_CODEC_DECLARATION(Color)
PLAIN_CODEC_DECLARATION(Curve)
PLAIN_CODEC_DECLARATION(LayerMask)
PLAIN_CODEC_DECLARATION(Value)
#undef PLAIN_CODEC_DECLARATION

template <class T, class... Among>
inline constexpr bool kIsOneOf = (std::is_same_v<T, Among> || ...);

/// The compiler spells out the enumerators in this function's name, which saves declaring them twice.
template <auto... Values>
const char* spell() {
    return __PRETTY_FUNCTION__;
}
inline constexpr int kEnumValues = 64;
template <class Enum, int... Numbers>
const char* enumSpelling(std::integer_sequence<int, Numbers...> /*numbers*/) {
    return spell<static_cast<Enum>(Numbers)...>();
}
int readEnum(const char* spelling, const Value& from);
Value writeEnum(const char* spelling, int number);

/// Finds the object, or the component for which `fits` holds, that a value stands for. Null for an empty value.
Object* readObject(const Value& from);
Entity* readComponent(const Value& from, bool (*fits)(Entity*), const std::type_info& wanted);
std::shared_ptr<Asset> readAsset(const Value& from, bool (*fits)(Asset*), const std::type_info& wanted);
/// The entity's counterpart in the copy being made, or the entity itself when it lies outside.
Entity* counterpart(Copier& copier, Entity* original);

void readRecord(const TypeInfo& type, void* to, const Value& from);
Value writeRecord(const TypeInfo& type, const void* from);
void copyRecord(const TypeInfo& type, void* to, const void* from, Copier& copier);
/// The record already made in this load for the same table; an empty place to put it otherwise.
std::shared_ptr<void>& sharedRecord(const Value& from);

/// Calls `readItem` for each item of a list, naming the item in any error.
void readItems(const Value& from, void* list, void (*readItem)(void* list, const Value& item));
/// False and none both stand for "no reference", so that a list can hold a gap.
bool isEmpty(const Value& value);

template <class T>
concept Record = requires {
    T::describedType();
}
&&!std::is_base_of_v<Entity, T> && !std::is_base_of_v<Asset, T>;

}  // namespace detail

/// Numbers, text, vectors and the like. Vectors are { x, y, z }; a rotation is { pitch, yaw, roll } in degrees.
/// A `Value` field keeps the authored data as it is, for its class to interpret.
template <class T>
requires detail::kIsOneOf<T, bool, int, float, std::string, Vec2, Vec3, Vec4, Quat, Color, Curve, LayerMask, Value>
struct Codec<T> {
    static void read(T& to, const Value& from) { detail::read(to, from); }
    static Value write(const T& from) { return detail::write(from); }
    static void copy(T& to, const T& from, Copier& /*copier*/) { to = from; }
};

/// An `enum class` with values in 0..63, written by the enumerator's name.
template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static const char* spelling() {
        return detail::enumSpelling<T>(std::make_integer_sequence<int, detail::kEnumValues>());
    }
    static void read(T& to, const Value& from) { to = static_cast<T>(detail::readEnum(spelling(), from)); }
    static Value write(T from) { return detail::writeEnum(spelling(), static_cast<int>(from)); }
    static void copy(T& to, T from, Copier& /*copier*/) { to = from; }
};

/// A reference to an object.
template <>
struct Codec<Ref<Object>> {
    static void read(Ref<Object>& to, const Value& from);
    static Value write(const Ref<Object>& from) { return from; }
    static void copy(Ref<Object>& to, const Ref<Object>& from, Copier& copier);
};

/// A component, written as the component itself or as the object that carries it.
template <class T>
struct Codec<Ref<T>> {
    static bool fits(Entity* entity) { return dynamic_cast<T*>(entity) != nullptr; }
    static void read(Ref<T>& to, const Value& from) {
        to = dynamic_cast<T*>(detail::readComponent(from, &fits, typeid(T)));
    }
    static Value write(const Ref<T>& from) { return from; }
    static void copy(Ref<T>& to, const Ref<T>& from, Copier& copier) {
        to = dynamic_cast<T*>(detail::counterpart(copier, from.handle().entity()));
    }
};

/// A record held by value, field by field.
template <detail::Record T>
struct Codec<T> {
    static void read(T& to, const Value& from) { detail::readRecord(T::describedType(), &to, from); }
    static Value write(const T& from) { return detail::writeRecord(T::describedType(), &from); }
    static void copy(T& to, const T& from, Copier& copier) {
        detail::copyRecord(T::describedType(), &to, &from, copier);
    }
};

/// A record that several holders share.
template <detail::Record T>
struct Codec<Shared<T>> {
    static void read(Shared<T>& to, const Value& from) {
        to = nullptr;
        if (detail::isEmpty(from)) return;
        std::shared_ptr<void>& known = detail::sharedRecord(from);
        const bool isNew = !known;
        if (isNew) known = std::make_shared<T>();
        to = std::static_pointer_cast<T>(known);
        if (isNew) Codec<T>::read(*to, from);
    }
    static Value write(const Shared<T>& from) { return from ? Codec<T>::write(*from) : Value(); }
    static void copy(Shared<T>& to, const Shared<T>& from, Copier& copier) {
        to = from ? std::make_shared<T>() : nullptr;
        if (from) Codec<T>::copy(*to, *from, copier);
    }
};

/// An asset, which must be of the kind the field asks for.
template <class T>
requires std::is_base_of_v<Asset, T>
struct Codec<Shared<T>> {
    static bool fits(Asset* asset) { return dynamic_cast<T*>(asset) != nullptr; }
    static void read(Shared<T>& to, const Value& from) {
        to = std::static_pointer_cast<T>(detail::readAsset(from, &fits, typeid(T)));
    }
    static Value write(const Shared<T>& from) { return std::shared_ptr<Asset>(from); }
    static void copy(Shared<T>& to, const Shared<T>& from, Copier& /*copier*/) { to = from; }
};

/// A list, item by item.
template <class T>
struct Codec<List<T>> {
    static void read(List<T>& to, const Value& from) {
        to.clear();
        detail::readItems(from, &to, [](void* list, const Value& item) {
            T element{};
            Codec<T>::read(element, item);
            static_cast<List<T>*>(list)->push_back(std::move(element));
        });
    }
    static Value write(const List<T>& from) {
        Value list = Value::list({});
        for (const T& element : from) list.asTable().items.push_back(Codec<T>::write(element));
        return list;
    }
    static void copy(List<T>& to, const List<T>& from, Copier& copier) {
        to.clear();
        for (const T& original : from) {
            T element{};
            Codec<T>::copy(element, original, copier);
            to.push_back(std::move(element));
        }
    }
};

/// The calls bound to an event.
template <>
struct Codec<Bindings> {
    static void read(Bindings& to, const Value& from);
    static Value write(const Bindings& from);
    static void copy(Bindings& to, const Bindings& from, Copier& copier);
};

/// Reads a value as a `T`, or raises an error.
template <class T>
T valueAs(const Value& from) {
    T result{};
    Codec<T>::read(result, from);
    return result;
}

template <class T>
Value toValue(const T& from) {
    return Codec<T>::write(from);
}
