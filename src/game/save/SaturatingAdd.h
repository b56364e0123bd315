#pragma once

#include <limits>

// Every change to a count of the record goes through here: an edited or long-played record may sit
// at the edge of int, and a win on top of it must stop there rather than wrap to a debt.
constexpr int SaturatingAdd(int value, int amount) {
    int sum = 0;
    if (__builtin_add_overflow(value, amount, &sum)) {
        return amount > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    }
    return sum;
}

// Adds `amount` (negative to take away) to a count in place.
constexpr void AddTo(int& count, int amount) {
    count = SaturatingAdd(count, amount);
}
