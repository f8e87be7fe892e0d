#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "platform/core/cast.h"
#include "platform/core/error.h"

class Entity;

namespace detail {

/// A place in the table of living entities. Its generation moves on when the entity goes.
struct Slot {
    Entity* entity = nullptr;
    std::uint32_t generation = 0;
};

extern Slot* slots;

/// What a reference stores. Slot 0 is always empty.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    Entity* entity() const { return slots[slot].generation == generation ? slots[slot].entity : nullptr; }
};

}  // namespace detail

/// What a `Ref` can point to: an object or a component.
class Entity {
public:
    Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    /// False once destroyed. The memory lasts to the end of the frame, so a call under way can finish.
    bool exists() const { return handle_.entity() != nullptr; }
    detail::Handle handle() const { return handle_; }

protected:
    /// Makes every reference to this entity read as absent.
    void retire();

private:
    detail::Handle handle_;
};

/// A weak reference to an object, a component or a component's interface. It reads as absent (false) once the
/// target is gone; `->` and `*` on an absent one end the current call with an error in the log.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (!target) return;
        if constexpr (std::is_base_of_v<Entity, T>) {
            handle_ = target->Entity::handle();
        } else {
            handle_ = dynamic_cast<const Entity&>(*target).handle();
        }
    }
    Ref(T& target) : Ref(&target) {}
    template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>) Ref(const Ref<Derived>& other)
        : handle_(other.handle()) {}

    /// The target, or null when it is absent. Do not keep the pointer beyond the current call.
    T* get() const {
        if constexpr (std::is_base_of_v<Entity, T>) {
            return static_cast<T*>(handle_.entity());
        } else {
            return cachedCast<T>(handle_.entity());
        }
    }
    T* operator->() const {
        T* target = get();
        if (!target) raiseAbsent();
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return handle_.entity() != nullptr; }
    bool operator==(const Ref& other) const { return handle_.entity() == other.handle_.entity(); }

    /// The same target as another type; absent when it is not one.
    template <class Other>
    Ref<Other> as() const {
        return cachedCast<Other>(handle_.entity());
    }
    detail::Handle handle() const { return handle_; }

private:
    detail::Handle handle_;
};

/// A vector whose `[]` takes any integer and ends the current call with an error when it is out of range.
template <class T>
class List : public std::vector<T> {
    using Base = std::vector<T>;

public:
    using Base::Base;

    int count() const { return static_cast<int>(this->size()); }
    bool has(long index) const { return index >= 0 && index < count(); }
    typename Base::reference operator[](long index) { return Base::operator[](checked(index)); }
    typename Base::const_reference operator[](long index) const { return Base::operator[](checked(index)); }

    /// -1 when the item is not in the list.
    int indexOf(const T& item) const {
        for (int i = 0; i < count(); ++i) {
            if (Base::operator[](i) == item) return i;
        }
        return -1;
    }
    bool contains(const T& item) const { return indexOf(item) >= 0; }
    void removeAt(long index) { this->erase(this->begin() + checked(index)); }
    /// Removes the first equal item, if there is one.
    void remove(const T& item) {
        if (const int index = indexOf(item); index >= 0) removeAt(index);
    }

private:
    long checked(long index) const {
        if (!has(index)) raiseOutOfRange(index, count());
        return index;
    }
};
