#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace rn {

// The first item answering to `nameOrId`, by its name or by its id when it has one; null if none does.
template <class Item>
Item* FindByNameOrId(const std::vector<std::unique_ptr<Item>>& items, std::string_view nameOrId) {
    for (const auto& item : items) {
        if (item->name() == nameOrId || (!item->id().empty() && item->id() == nameOrId)) {
            return item.get();
        }
    }
    return nullptr;
}

}  // namespace rn
