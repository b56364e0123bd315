#pragma once

#include <string>

// A reference to an image, as events carry it. Stands in for the interface module's image handle
// until that exists; only the name is known here.
struct Sprite {
    std::string name;

    bool operator==(const Sprite&) const = default;
};
