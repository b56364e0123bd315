#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/frame/ScrollsName.h"
#include "game/frame/Sprite.h"
#include "game/menu/ScrollSO.h"

// The scroll catalogue, in the order of the scroll list; the first entry is selected when the
// list is built.
struct ScrollContainer {
    std::vector<ScrollSO> scrolls;

    const ScrollSO* Find(ScrollsName scroll) const;
    // The picture that an event names (see IconName), or null.
    const rn::Sprite* FindIcon(const Sprite& named) const;
};

// The hub's events carry a picture by name: the name of its texture.
Sprite IconName(const rn::Sprite& picture);

struct ScrollContainerLoad {
    std::shared_ptr<const ScrollContainer> container;  // null when any error was found
    std::vector<std::string> errors;                   // "<file>: <json path>: <problem>"
};

// Reads the catalogue from JSON text and paints the scrolls' pictures; `fileName` prefixes every error.
ScrollContainerLoad ParseScrollContainer(std::string_view text, const std::string& fileName);
ScrollContainerLoad LoadScrollContainer(const std::filesystem::path& file);

// The shipped catalogue (scrolls.json of the content folder), read once. When it cannot be read,
// every problem is logged as an error and the catalogue is empty: the game runs without scrolls.
std::shared_ptr<const ScrollContainer> ShippedScrollContainer();
