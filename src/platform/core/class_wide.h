#pragma once

#include <utility>

namespace detail {

/// A link in the list of all class-wide values.
class Resettable {
public:
    Resettable();
    Resettable(const Resettable&) = delete;
    Resettable& operator=(const Resettable&) = delete;
    virtual ~Resettable() = default;

    static void resetAll();

private:
    virtual void reset() = 0;

    Resettable* next_;
};

}  // namespace detail

/// State that belongs to a class or a file rather than to an instance. It outlives scenes, and a new `App` sets it
/// back to its first value: `static inline ClassWide<int> FightLevel;`, then `FightLevel = 3` and `*FightLevel`.
/// A single instance needs no wrapper, as its reference lapses by itself: `static inline Ref<Store> instance;`.
template <class T>
class ClassWide final : detail::Resettable {
public:
    ClassWide() : reset_([](ClassWide& self) { self.value_ = T{}; }) {}
    explicit ClassWide(T first)
        : value_(first), first_(std::move(first)), reset_([](ClassWide& self) { self.value_ = self.first_; }) {}

    ClassWide& operator=(T value) {
        value_ = std::move(value);
        return *this;
    }
    operator T&() { return value_; }
    T& operator*() { return value_; }
    T* operator->() { return &value_; }

private:
    void reset() override { reset_(*this); }

    T value_{};
    T first_{};
    void (*reset_)(ClassWide&);  ///< Chosen by the constructor, so that `T` need not be copyable.
};
