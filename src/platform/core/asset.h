#pragma once

#include <memory>

#include "platform/core/error.h"

/// Data that many objects share and that copying does not duplicate: a mesh, a material, a clip, a sound.
/// One table in content is one asset, however often it is used; it lives as long as something uses it.
class Asset {
public:
    virtual ~Asset() = default;

    /// Runs once its fields are read from content. Check them here and call `raiseError` for a bad one;
    /// leave costly work for the first use.
    virtual void onLoaded() {}
};

/// A counted pointer that, when empty, ends the current call with an error instead of crashing.
/// As a field it holds an asset, or a record that several holders share (which copying duplicates).
template <class T>
class Shared : public std::shared_ptr<T> {
public:
    using std::shared_ptr<T>::shared_ptr;
    Shared(std::shared_ptr<T> pointer) : std::shared_ptr<T>(std::move(pointer)) {}

    template <class... Arguments>
    static Shared make(Arguments&&... arguments) {
        return std::make_shared<T>(std::forward<Arguments>(arguments)...);
    }

    T* operator->() const {
        if (!this->get()) raiseAbsent();
        return this->get();
    }
    T& operator*() const { return *operator->(); }
};
