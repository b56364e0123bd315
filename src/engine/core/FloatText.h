#pragma once

#include <optional>
#include <string_view>

namespace rn {

// The whole text as a float, written as std::from_chars reads it (no leading space or '+');
// nothing when any of it is not part of the number or it is out of range.
std::optional<float> FloatFromText(std::string_view text);

// The double that prints like the float's shortest form: 0.1f reads back as 0.1, not
// 0.100000001, and 7.35f as 7.35, not 7.349999904632568.
double ShortestDouble(float value);

// The same two through the C library, for standard libraries without floating-point
// from_chars/to_chars (libc++ 13, the browser build's). The ones above use them there.
std::optional<float> FloatFromTextByCLibrary(std::string_view text);
double ShortestDoubleByCLibrary(float value);

}  // namespace rn
