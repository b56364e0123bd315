#pragma once

#include <string>

// A picture named as events and scripts carry it: the name of an rn::Sprite, not the image itself,
// so a payload stays plain data that a script can write down and compare.
struct Sprite {
    std::string name;

    bool operator==(const Sprite&) const = default;
};
