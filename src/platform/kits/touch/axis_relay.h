#pragma once

#include "platform/core/binding.h"
#include "platform/core/component.h"

namespace kits {

/// Hands a named axis to an operation, so that several controls can share one that takes a single value.
class AxisRelay : public Component {
public:
    std::string axis;
    Bindings onChanged;  ///< Given the new value, and once at the start.

private:
    void onStart() override;
    void onFrame() override;

    float value_ = 0;

    DESCRIBED(AxisRelay);
};

}  // namespace kits
