#pragma once

#include "platform/ui/graphic.h"

namespace ui {

/// A symbol of the icon font, as large as its rectangle allows. Where a picture is needed, use `IconPicture`.
class Icon : public Graphic {
public:
    std::string icon;  ///< Its name in the font, such as "play" or "arrow-left-bold"; empty for none.
    float outline = 0;
    Color outlineColor = colors::kBlack;

    void paint(Painter& painter, const Area& area) const override;

private:
    void onLoaded() override;
    DESCRIBED(Icon);
};

}  // namespace ui
