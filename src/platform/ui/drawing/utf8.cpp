/*
 * Decodes UTF-8 and drops its last character, telling the bytes that continue a character by their
 * single leading one bit.
 */
#include "platform/ui/drawing/utf8.h"

#include <bit>

namespace ui {
namespace {

constexpr int kPayloadBits = 6;

bool continuesCharacter(unsigned char byte) { return std::countl_one(byte) == 1; }

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (const unsigned char byte : text) {
        // The bytes E2 82 AC leave 0x02, 0x02 and 0x2C, which join to 0x20AC.
        const char32_t payload = byte & (0xFFU >> std::countl_one(byte));
        if (continuesCharacter(byte) && !characters.empty()) {
            characters.back() = characters.back() << kPayloadBits | payload;
        } else {
            characters.push_back(payload);
        }
    }
    return characters;
}

// Continuing bytes go first, then the byte that began the character.
void dropLastCharacter(std::string& text) {
    while (!text.empty() && continuesCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace ui
