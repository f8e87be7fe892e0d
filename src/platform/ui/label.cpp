/*
 * Gathers the texts asked for in one frame and paints them in one pass. `label` makes the shared
 * drawer when there is none and passes the call to `add`, which marks the list with the frame
 * number; `draw` paints it only in that same frame. So the list needs no clearing at the frame's
 * end: an old one is skipped by `draw` and dropped by the next `add`.
 */
#include "platform/ui/label.h"

#include <limits>

#include "platform/core/screen.h"
#include "platform/render/drawer.h"
#include "platform/ui/drawing/painter.h"
#include "platform/ui/drawing/text_layout.h"

namespace ui {

/// Draws the labels of the current frame. The first label of a scene makes it.
class LabelDrawer : public render::Drawer {
public:
    /// One call of `label`.
    struct Label {
        std::string text;
        Vec2 fromTopLeft;
        float fontSize;
        Color color;
    };

    LabelDrawer() { sortingOrder = std::numeric_limits<int>::max(); }

    static inline Ref<LabelDrawer> instance;

    void add(Label label) {
        if (frame_ != timing::frameCount()) labels_.clear();
        frame_ = timing::frameCount();
        labels_.push_back(std::move(label));
    }

    bool isOverlay() const override { return true; }

    void draw(render::DrawList& list, const render::Viewpoint& /*from*/) override {
        if (frame_ != timing::frameCount()) return;
        const Vec2 pixels = screen::size();
        Painter painter(list, true);
        for (const Label& label : labels_) {
            // Flips y, which labels count from the top: on a screen 1080 pixels high, a label at y
            // 20 gets its corner at 1060.
            const Vec2 corner{label.fromTopLeft.x, pixels.y - label.fromTopLeft.y};
            const TextFormat format{Face::Bold, label.fontSize, false, Align::Left, VerticalAlign::Top};
            painter.write(layOutText(label.text, format, {{corner.x, 0}, {pixels.x, corner.y}}), {label.color, 1});
        }
    }

private:
    std::vector<Label> labels_;
    std::int64_t frame_ = -1;
    DESCRIBED(LabelDrawer);
};

void label(std::string text, Vec2 fromTopLeft, float fontSize, Color color) {
    if (!LabelDrawer::instance) LabelDrawer::instance = Object::create("Labels")->add<LabelDrawer>();
    LabelDrawer::instance->add({std::move(text), fromTopLeft, fontSize, color});
}

}  // namespace ui

COMPONENT(ui::LabelDrawer, render::Drawer) {}
