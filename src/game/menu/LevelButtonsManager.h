#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/frame/EventConnections.h"
#include "game/save/SaveObject.h"

namespace rn {
class RectTransform;
}
struct GameFieldContainer;
class IconLayout;
class ScrollButtonsContainer;

// Fills the level page with one button per level of the game, once per visit to the menu, and
// keeps the record's count of levels up to date.
class LevelButtonsManager : public rn::Component {
public:
    // Set with the scene.
    std::shared_ptr<const GameFieldContainer> fieldContainer;  // one level per field
    rn::Ref<IconLayout> iconLayout;
    // A level button: a LevelSelectionButton, a UI rectangle and a text label among its children.
    rn::Template buttonTemplate;
    rn::Ref<ScrollButtonsContainer> scroll;

    // The buttons' rectangles, in level order.
    std::vector<rn::Ref<rn::RectTransform>> ButtonList;

    // Handler of the hub's receivData.
    void AddLevelButton(SaveObject saveObject);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void BuildList(const SaveObject& saveObject);
    EventConnections subscriptions_;
};
