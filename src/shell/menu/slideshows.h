#pragma once

#include "platform/core/component.h"

namespace render {
class Texture;
}
namespace ui {
class Image;
}

/// Shows its panels one by one, then clears them and starts again.
class MenuPanelsHandler : public Component {
public:
    List<Ref<Object>> panels;

private:
    void onStart() override;
    Routine play();

    DESCRIBED(MenuPanelsHandler);
};

/// Changes a background's picture every five seconds.
class ChangeBg : public Component {
public:
    Ref<ui::Image> sourceImg;
    List<Shared<render::Texture>> bg;

private:
    void onStart() override;
    Routine play();

    DESCRIBED(ChangeBg);
};
