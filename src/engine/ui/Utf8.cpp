/*
 * Decodes UTF-8 one sequence at a time: the lead byte gives the length and first bits, each
 * continuation byte adds six more, and the result is checked before it is stored.
 */
#include "engine/ui/Utf8.h"

namespace rn {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    // Each pass uses at least one byte and stores one code point, so the byte count is enough
    // room.
    decoded.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t codepoint = 0;
        // The least value that needs this length; C0 80 decodes to 0, below 0x80, and is refused
        // as overlong.
        char32_t smallest = 0;
        if (lead < 0x80) {
            length = 1;
            codepoint = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            codepoint = lead & 0x1F;
            smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            codepoint = lead & 0x0F;
            smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            codepoint = lead & 0x07;
            smallest = 0x10000;
        }
        // A length of 0 means the byte cannot start a sequence. The size test keeps the loop from
        // reading past the end of a cut-off one.
        bool valid = length > 0 && i + length <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            valid = IsContinuation(byte);
            codepoint = (codepoint << 6) | (byte & 0x3F);
        }
        // Overlong forms, surrogates and values past Unicode are malformed too.
        valid = valid && codepoint >= smallest && codepoint <= 0x10FFFF &&
                (codepoint < 0xD800 || codepoint > 0xDFFF);
        if (!valid) {
            decoded.push_back(kReplacement);
            // Moves on by one byte, so a character right after a broken lead is still read: C3 41
            // gives U+FFFD and 'A'.
            ++i;
            continue;
        }
        decoded.push_back(codepoint);
        i += length;
    }
    return decoded;
}

}  // namespace rn
