#pragma once

#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace fight {

/// Makes the action the button's only run-time listener.
inline void bindClick(const Ref<ui::Button>& button, Component& owner, std::function<void()> action) {
    button->onClick.clearListeners();
    button->onClick.listen(owner, std::move(action));
}

inline void setPicture(const Ref<ui::Button>& button, const Shared<render::Texture>& picture) {
    button->sibling<ui::Image>()->picture = picture;
}

}  // namespace fight
