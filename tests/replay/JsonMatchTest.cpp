/*
 * Checks JsonMatches, which judges an actual JSON value against an expected one, through a table
 * of text pairs with the verdict due for each. The test body parses both texts, so a row that is
 * not valid JSON fails by an exception there. The two sides are not interchangeable: the expected
 * one may leave things open that the actual one fills in.
 */
#include <gtest/gtest.h>

#include "game/replay/JsonMatch.h"

namespace rn::test {
namespace {

using nlohmann::json;

struct MatchCase {
    const char* expected;
    const char* actual;
    bool matches;
};

void PrintTo(const MatchCase& match, std::ostream* out) {
    *out << match.expected << " against " << match.actual;
}

class JsonMatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(JsonMatch, ComparesAsScriptsMeanIt) {
    EXPECT_EQ(JsonMatches(json::parse(GetParam().expected), json::parse(GetParam().actual)),
              GetParam().matches)
        << GetParam().expected << " against " << GetParam().actual;
}

// A null on the expected side accepts whatever stands in its place, and extra keys of an actual
// object are ignored, while lists must agree in length. The number tolerance grows with the value:
// 1000 accepts 1000.05, a difference of 0.05, yet 2 refuses 2.001, a difference of only 0.001.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonMatch,
    ::testing::Values(MatchCase{"null", "[1, \"x\"]", true},
                      MatchCase{"[true, null]", "[true, \"Mission success!\"]", true},
                      MatchCase{"[false, null]", "[true, \"Mission success!\"]", false},
                      MatchCase{"0.1", "0.100000001", true}, MatchCase{"1000", "1000.05", true},
                      MatchCase{"1000", "1000.5", false}, MatchCase{"2", "2.001", false},
                      MatchCase{"2", "\"2\"", false}, MatchCase{"[1, 2]", "[1, 2, 3]", false},
                      MatchCase{"[[1, 0, 2]]", "[[1.00001, 0, 2]]", true},
                      MatchCase{"{\"coins\": 5}", "{\"coins\": 5, \"gems\": 2}", true},
                      MatchCase{"{\"coins\": 5, \"gems\": 1}", "{\"coins\": 5}", false},
                      MatchCase{"{\"coins\": 5}", "[5]", false}, MatchCase{"\"Knife\"", "\"knife\"", false},
                      MatchCase{"false", "0", false}));

}  // namespace
}  // namespace rn::test
