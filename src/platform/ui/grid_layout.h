#pragma once

#include "platform/core/component.h"

namespace ui {

/// Sets the shown children of its object in rows, from the top left, and sizes its own rectangle to hold them.
class GridLayout : public Component {
public:
    Vec2 cell{100, 100};
    Vec2 spacing{16, 16};
    float padding = 0;
    int columns = 0;  ///< 0: as many as `rows` needs.
    int rows = 1;     ///< Used only without `columns`.

    /// Happens by itself in the frame in which a child comes or goes.
    void arrange();
    void markStale() { stale_ = true; }

private:
    void onEnable() override { arrange(); }
    void onLateFrame() override;
    void onFieldWritten() override { markStale(); }

    bool stale_ = false;
    DESCRIBED(GridLayout);
};

}  // namespace ui
