#pragma once

#include <vector>

#include "platform/core/codec.h"

namespace playtest {

/// The arguments of one call from a script. One that was left out reads as a none value.
class Arguments {
public:
    explicit Arguments(std::vector<Value> values) : values_(std::move(values)) {}

    const Value& operator[](std::size_t index) const { return index < values_.size() ? values_[index] : none_; }
    std::size_t size() const { return values_.size(); }

    template <class T>
    T get(std::size_t index) const {
        return valueAs<T>((*this)[index]);
    }
    template <class T>
    T get(std::size_t index, T fallback) const {
        return (*this)[index].isNone() ? fallback : get<T>(index);
    }

private:
    std::vector<Value> values_;
    Value none_;
};

/// Runs frames of the game. Raises an error when one of them logs a fault.
void stepFrames(int count);

/// Makes a command known before `main` runs.
struct Command {
    using Function = Value (*)(const Arguments&);

    Command(const char* name, Function function);
};

}  // namespace playtest

/// Defines a global function of the scripts; `raiseError` in it fails the script.
/// Objects and components arrive and return as entities, vectors as tables with x, y and z.
///     COMMAND(scene) { return scenes::currentName(); }
#define COMMAND(name)                                                         \
    static Value name##Command(const playtest::Arguments& arguments);         \
    static const playtest::Command name##Registration(#name, &name##Command); \
    static Value name##Command([[maybe_unused]] const playtest::Arguments& arguments)
