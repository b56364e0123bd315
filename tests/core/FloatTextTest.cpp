#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string_view>

#include "engine/core/FloatText.h"

namespace rn::test {
namespace {

// The C library stands in for from_chars/to_chars where the standard library lacks them (the
// browser build): both must read and write the same numbers.
struct Reading {
    std::string_view text;
    std::optional<float> value;
};

TEST(FloatText, BothReadersTakeTheSameTextsAndRefuseTheSameOnes) {
    const Reading readings[] = {
        {"0", 0.0f},     {"1.5", 1.5f}, {"-0.25", -0.25f}, {".5", 0.5f}, {"2e3", 2000.0f},
        {"1E-2", 0.01f}, {"", {}},      {" 1", {}},        {"+1", {}},   {"1 ", {}},
        {"1.5x", {}},    {"0x10", {}},  {"abc", {}},       {"1e39", {}}, {"-", {}},
    };
    for (const Reading& reading : readings) {
        SCOPED_TRACE(std::string(reading.text));
        EXPECT_EQ(FloatFromText(reading.text), reading.value);
        EXPECT_EQ(FloatFromTextByCLibrary(reading.text), reading.value);
    }
}

TEST(FloatText, ShortestDoublesAgreeAndReadBackAsTheFloat) {
    for (const float value : {0.1f, 7.35f, 66.66667f, -3.0f, 1e-7f, 123456.79f, 0.0f, 3.4e38f}) {
        SCOPED_TRACE(value);
        const double shortest = ShortestDouble(value);
        EXPECT_EQ(ShortestDoubleByCLibrary(value), shortest);
        EXPECT_EQ(static_cast<float>(shortest), value);
    }
    EXPECT_EQ(ShortestDouble(0.1f), 0.1) << "not 0.10000000149011612";
    EXPECT_EQ(ShortestDoubleByCLibrary(7.35f), 7.35);
}

}  // namespace
}  // namespace rn::test
