#pragma once

#include <memory>

namespace rn {
class Transform;
}

struct ScrollContainer;

// The scroll tab of the menu under `parent` (the tab's page): the list of scrolls on the left, the
// detail panel with the buy button on the right. The list fills itself when the record is announced.
void BuildScrollPage(rn::Transform& parent, std::shared_ptr<const ScrollContainer> catalogue);

// The scroll upgrade manager of the whole run. Made with the first scene that asks for it; a later
// call's copy removes itself.
void CreateScrollUpgradeManager(std::shared_ptr<const ScrollContainer> catalogue);
