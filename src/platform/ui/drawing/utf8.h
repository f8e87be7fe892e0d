#pragma once

#include <string>
#include <string_view>

namespace ui {

/// A broken sequence gives some character, never an error.
std::u32string decodeUtf8(std::string_view text);
void dropLastCharacter(std::string& text);

}  // namespace ui
