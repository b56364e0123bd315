/*
 * Reads floats strictly from text and widens a float to the double with the same short decimal
 * form. The C library pair is always compiled; the other pair uses charconv where the library has
 * it for floats and otherwise forwards to the first.
 */
#include "engine/core/FloatText.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace rn {

std::optional<float> FloatFromTextByCLibrary(std::string_view text) {
    // strtof would also take leading space, a '+' and hexadecimal numbers.
    if (text.empty() || text.front() == ' ' || text.front() == '+' || text.find_first_of("xX") != text.npos) {
        return std::nullopt;
    }
    const std::string copy(text);
    char* end = nullptr;
    // strtof sets errno on a range error but never clears it, so an old ERANGE would reject a good
    // number.
    errno = 0;
    const float value = std::strtof(copy.c_str(), &end);
    if (errno == ERANGE || end != copy.c_str() + copy.size()) {
        return std::nullopt;
    }
    return value;
}

double ShortestDoubleByCLibrary(float value) {
    char text[32];
    // Takes the fewest digits that read back as the same float: 7.35f fails as "7" and "7.3" and
    // stops at "7.35". Nine digits are enough for any finite float.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) {
            break;
        }
    }
    return std::strtod(text, nullptr);
}

#if defined(__cpp_lib_to_chars)

std::optional<float> FloatFromText(std::string_view text) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

double ShortestDouble(float value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = value;
    std::from_chars(text, written.ptr, shortest);
    return shortest;
}

#else

std::optional<float> FloatFromText(std::string_view text) {
    return FloatFromTextByCLibrary(text);
}

double ShortestDouble(float value) {
    return ShortestDoubleByCLibrary(value);
}

#endif

}  // namespace rn
