/*
 * Feeds small JSON texts to JsonReader and compares the full list of problems it reports.
 * ReadShape parses the text and gives back the syntax error alone when that fails; otherwise it
 * reads one fixed shape, with every reader adding to the same error list. Reading goes on after a
 * problem, so one text can yield several errors, and their order follows the order of the reads.
 */
#include <gmock/gmock.h>

#include "engine/storage/JsonReader.h"

namespace rn {
namespace {

using ::testing::ElementsAre;

struct ReadCase {
    const char* name;
    const char* json;
    // Compared whole, so both the wording and the order must match; an empty list means the text
    // reads without a problem.
    std::vector<std::string> errors;
};

// Reads a small fixed shape the way a level loader does.
std::vector<std::string> ReadShape(const char* text) {
    std::string syntax;
    auto document = ParseJson(text, syntax);
    if (!document) {
        return {syntax};
    }
    std::vector<std::string> errors;
    JsonReader root(*document, "", errors);
    // Runs ahead of the reads, so an unknown key or a root of the wrong type is reported before
    // any problem with a value.
    root.AllowOnly({"speed", "count", "kind", "items"});
    root.RequiredNumber("speed", 0.0f, 10.0f);
    // Only speed is required: count, kind and items may be missing without an error, as the
    // MissingRequired case shows.
    root.Integer("count", 1, 0, 5);
    root.Choice("kind", {"Idle", "Patrol"}, 0);
    for (const JsonReader& item : root.Array("items")) {
        item.AllowOnly({"position"});
        item.RequiredVec3("position");
    }
    return errors;
}

class JsonReaderCases : public ::testing::TestWithParam<ReadCase> {};

TEST_P(JsonReaderCases, ReportsEveryProblemWithItsPath) {
    EXPECT_EQ(ReadShape(GetParam().json), GetParam().errors);
}

// In NestedPaths the item 7 gives two errors, one from AllowOnly for its type and one from
// RequiredVec3 for the missing key. In OutOfRange the count is too big for a 32-bit int, yet it
// must be reported with its real value rather than a wrapped one.
INSTANTIATE_TEST_SUITE_P(
    Shapes, JsonReaderCases,
    ::testing::Values(
        ReadCase{"Valid",
                 R"({"speed": 2.5, "count": 3, "kind": "Patrol", "items": [{"position": [1, 2, 3]}]})",
                 {}},
        ReadCase{"MissingRequired", R"({})", {"/speed: required key is missing"}},
        ReadCase{"UnknownKey",
                 R"({"speed": 1, "sped": 2})",
                 {R"(/sped: unknown key (known: "speed", "count", "kind", "items"))"}},
        ReadCase{"WrongTypes",
                 R"({"speed": "fast", "count": 1.5, "kind": 3})",
                 {"/speed: expected a number, got string", "/count: expected a whole number, got 1.5",
                  R"(/kind: expected one of "Idle", "Patrol", got 3)"}},
        ReadCase{"OutOfRange",
                 R"({"speed": 11, "count": 99999999999})",
                 {"/speed: must be between 0 and 10 (got 11)",
                  "/count: must be between 0 and 5 (got 99999999999)"}},
        ReadCase{"NestedPaths",
                 R"({"speed": 1, "items": [{"position": [1, 2, 3]}, {"position": [1, 2]}, 7]})",
                 {"/items/1/position: expected 3 numbers like [1, 0, 2], got [1,2]",
                  "/items/2: expected an object, got number", "/items/2/position: required key is missing"}},
        ReadCase{"NotAList",
                 R"({"speed": 1, "items": {"position": [0, 0, 0]}})",
                 {"/items: expected a list, got object"}},
        ReadCase{"NotAnObject",
                 R"([1, 2])",
                 {"/: expected an object, got array", "/speed: required key is missing"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonReader, SyntaxErrorsNameTheirPlace) {
    const auto errors = ReadShape("{\"speed\": 1,\n \"count\": }");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], ::testing::HasSubstr("line 2"));
}

}  // namespace
}  // namespace rn
