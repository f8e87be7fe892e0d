#pragma once

#include "platform/core/component.h"

namespace kits {

/// Destroys its object a while after it first shows: for effects, wrecks and loot.
class Lifetime : public Component {
public:
    float seconds = 1;
    Ref<Object> leaves;  ///< A template that is copied in its place, however it is destroyed.

private:
    void onCreate() override { destroy(object(), seconds); }
    void onDestroy() override;

    DESCRIBED(Lifetime);
};

}  // namespace kits
