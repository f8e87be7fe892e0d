#pragma once

#include "platform/core/system.h"
#include "platform/ui/canvas.h"

namespace ui {

/// Keeps the running overlay canvases in order and fitted to the screen.
class Overlays : public System {
public:
    void add(Canvas& canvas);
    void remove(Canvas& canvas) { std::erase(canvases_, &canvas); }
    /// From the back to the front.
    const std::vector<Canvas*>& canvases() const { return canvases_; }

    void run(Phase phase) override;

private:
    void sort();

    std::vector<Canvas*> canvases_;
};

}  // namespace ui
