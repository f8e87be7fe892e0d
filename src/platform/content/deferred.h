#pragma once

#include "platform/core/component.h"

namespace content {

/// Builds its object's children when that is first shown, so that a scene pays only for the parts that are used.
/// A function of the module gives an object or a list of them. A `ref` inside also finds the scene's objects.
class Deferred final : public Component {
public:
    std::string module;
    std::string builder;  ///< The function's name in the module; empty when the module is itself the function.
    Value argument;       ///< For the function: nothing, a number or a text.

    /// The content source that describes the children.
    std::string source() const;

private:
    void onCreate() override;

    bool built = false;  ///< A copy already has the children.

    DESCRIBED(Deferred);
};

}  // namespace content
