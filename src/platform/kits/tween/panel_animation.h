#pragma once

#include "platform/core/component.h"

namespace kits {

/// Pops its panel in each time it is shown, and shrinks it away on request. Runs in real time.
class PanelAnimation : public Component {
public:
    float openSeconds = 0.3f;
    float closeSeconds = 0.25f;
    bool hideWhenClosed = false;  ///< Otherwise the panel stays shown, at size 0, for its owner to hide.

    void open();
    void close();

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

    Vec3 fullScale_{1};
    float progress_ = 1;  ///< Of the opening or closing.
    bool closing_ = false;

    DESCRIBED(PanelAnimation);
};

}  // namespace kits
