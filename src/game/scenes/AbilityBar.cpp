/*
 * Builds the row of ability buttons: a panel at the bottom middle with one button for each
 * AbilityTipe value. BuildAbilityBar places the buttons, and AbilityButton makes the pictures of
 * each and hands pointers to them to its Ability component. The returned array is indexed by the
 * ability's number, so the enum must count up from 0.
 */
#include "game/scenes/AbilityBar.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/content/HudIcons.h"
#include "game/frame/EnumList.h"
#include "game/frame/GameLayers.h"
#include "game/hud/Ability.h"
#include "game/hud/AbilityIcons.h"
#include "game/hud/AbilitySelectionPanel.h"
#include "game/scenes/UiParts.h"

namespace {

using namespace UiParts;

// Reference units of a 1920x1080 canvas; an upright phone's 1200 still holds the whole panel.
constexpr float kButton = 170.0f;
constexpr float kGap = 36.0f;
constexpr float kPadding = 24.0f;
constexpr float kBottomMargin = 40.0f;
constexpr float kAbilities = EnumList<AbilityTipe>::count;
// With three abilities this is 3 * 170 + 2 * 36 + 2 * 24 = 630 wide and 170 + 2 * 24 = 218 high.
constexpr glm::vec2 kPanelSize{kAbilities * kButton + (kAbilities - 1) * kGap + 2 * kPadding,
                               kButton + 2 * kPadding};
// Before the ninja is placed the record has not been asked: shown locked, not yet red.
constexpr glm::vec4 kLockUntilPlaced{0.85f, 0.86f, 0.90f, 0.9f};

Ability& AbilityButton(rn::Transform& panel, AbilityTipe ability, float x) {
    rn::Button& button = PlateButton("Ability" + std::string(EnumName(ability)), panel,
                                     Centered({x, 0.0f}, {kButton, kButton}), "", kRow);
    rn::GameObject& object = button.gameObject();
    rn::Transform& inside = object.transform();

    // Paired with SetActive(true) at the end: the component's fields are filled in before the
    // object is switched on, so new fields belong between the two.
    Ability& made = Dormant<Ability>(object);
    made.ability = ability;
    made.scrollName = Ability::ScrollFor(ability);
    made.button = &button;
    // Slot 0 stays empty: the pictures count from 1, in the abilities' order.
    for (const AbilityTipe each : EnumList<AbilityTipe>::values) {
        made.sprite[static_cast<std::size_t>(each) + 1] = HudIcons::Ability(each);
    }
    made.upgradeSprite = {AbilityIcons::NotOwned(), AbilityIcons::Owned()};

    // The frame is 16 units larger than the button, so it shows 8 units beyond each edge. It
    // starts hidden.
    rn::Image& frame = Picture("Frame", inside, Centered({0.0f, 0.0f}, glm::vec2(kButton + 16.0f)),
                               HudIcons::SelectionFrame(), kGold);
    frame.SetEnabled(false);
    made.frame = &frame;
    made.icon = &Picture("Icon", inside, Centered({0.0f, 6.0f}, glm::vec2(kButton - 50.0f)),
                         HudIcons::Ability(ability));
    made.locker = &Picture("Locker", inside, At({0.0f, 0.0f}, {8.0f, 8.0f}, {64.0f, 64.0f}), HudIcons::Lock(),
                           kLockUntilPlaced);
    made.upgrade = &Picture("Upgrade", inside, At({0.0f, 1.0f}, {-14.0f, 14.0f}, {56.0f, 56.0f}),
                            AbilityIcons::NotOwned());
    rn::Button& offer = IconButton("Offer" + std::string(EnumName(ability)), inside,
                                   At({1.0f, 1.0f}, {18.0f, 18.0f}, {72.0f, 72.0f}), HudIcons::Plus());
    // The offer starts switched off; the component holds the pointer through which it can be
    // shown.
    offer.gameObject().SetActive(false);
    made.adButton = &offer;

    object.SetActive(true);
    return made;
}

}  // namespace

AbilityButtons BuildAbilityBar(rn::Transform& parent) {
    rn::GameObject& panel = Element("AbilitySelectionPanel", parent,
                                    {kBottomCenter, kBottomCenter, {0.0f, kBottomMargin}, kPanelSize});
    Picture(panel, HudIcons::Panel(), kShade);
    panel.AddComponent<AbilitySelectionPanel>();

    AbilityButtons buttons{};
    for (const AbilityTipe ability : EnumList<AbilityTipe>::values) {
        // Steps from the middle of the row: with three abilities -1, 0 and 1, which put the
        // buttons at x = -206, 0 and 206.
        const float fromMiddle = static_cast<float>(ability) - (kAbilities - 1) / 2.0f;
        buttons[static_cast<std::size_t>(ability)] =
            &AbilityButton(panel.transform(), ability, fromMiddle * (kButton + kGap));
    }
    return buttons;
}
