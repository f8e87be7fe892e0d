#pragma once

#include "platform/core/component.h"

namespace render {

/// Something that is drawn while it runs. `setEnabled` switches it apart from its object.
class Renderer : public Component {
public:
    /// The box around it in the world.
    virtual Bounds bounds() const;
    /// Whether it runs and lies in the view of a running camera that draws its layer. Needs no window.
    bool isVisible() const;

    /// Among see-through things a higher order is drawn later, whatever its distance.
    int sortingOrder = 0;

private:
    friend class Stage;

    int place_ = -1;  ///< In the stage's list.
    DESCRIBED(Renderer);
};

}  // namespace render
