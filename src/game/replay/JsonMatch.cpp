/*
 * Compares an expected JSON value with an actual one by recursion, the type of the expected value
 * choosing the rule at each level, so a null nested in an array or object is a wildcard for that
 * place alone.
 */
#include "game/replay/JsonMatch.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTolerance = 1e-4;

// The tolerance is absolute up to a size of 1 and relative above it: 0.0001 for an expected 0.5,
// but 0.2 for 2000.
bool NumbersMatch(double expected, double actual) {
    return std::abs(expected - actual) <= kTolerance * std::max(1.0, std::abs(expected));
}

}  // namespace

bool JsonMatches(const nlohmann::json& expected, const nlohmann::json& actual) {
    if (expected.is_null()) {
        return true;
    }
    if (expected.is_number()) {
        return actual.is_number() && NumbersMatch(expected.get<double>(), actual.get<double>());
    }
    if (expected.is_array()) {
        if (!actual.is_array() || actual.size() != expected.size()) {
            return false;
        }
        for (std::size_t i = 0; i < expected.size(); ++i) {
            if (!JsonMatches(expected[i], actual[i])) {
                return false;
            }
        }
        return true;
    }
    if (expected.is_object()) {
        if (!actual.is_object()) {
            return false;
        }
        for (const auto& [key, value] : expected.items()) {
            const auto found = actual.find(key);
            if (found == actual.end() || !JsonMatches(value, *found)) {
                return false;
            }
        }
        return true;
    }
    return expected == actual;
}
