/*
 * Builds the daily bonus card in two layers: a panel with a line about tomorrow, and over it a
 * nested canvas with the coin, the offer's text and the collect button. The DailyBonus component
 * gets pointers to these parts and works them from then on. As the offer covers the line, hiding
 * that one canvas is enough to reveal it.
 */
#include "game/scenes/DailyBonusPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/HudIcons.h"
#include "game/menu/ButtonAnimation.h"
#include "game/menu/DailyBonus.h"
#include "game/scenes/UiParts.h"

using namespace UiParts;

namespace {

constexpr glm::vec2 kCardPosition{-330.0f, 280.0f};
constexpr glm::vec2 kCardSize{960.0f, 200.0f};

}  // namespace

void BuildDailyBonusPanel(rn::Transform& page) {
    rn::GameObject& card = Element("DailyBonus", page, Centered(kCardPosition, kCardSize));
    // On an upright screen the card moves from 330 units left to the middle and keeps its height.
    MovesWhenUpright(card, {0.0f, kCardPosition.y});
    Picture(card, HudIcons::Panel(), kPanel, true);
    // Seen once the offer is gone, which covers it until then.
    Label("Tomorrow", card.transform(), Centered({0.0f, 0.0f}, {900.0f, 80.0f}), kBody,
          rn::TextAnchor::MiddleCenter)
        .SetText("The next daily bonus comes tomorrow");

    rn::Canvas& offer = NestedCanvas("Offer", card.transform(), false);
    rn::Transform& inside = offer.transform();
    Picture(offer.gameObject(), HudIcons::Panel(), kRow, true);
    rn::Image& coin =
        Picture("Coin", inside, At(kMiddleLeft, {50.0f, 0.0f}, {140.0f, 140.0f}), HudIcons::Coin());
    rn::Text& text = Label("Offer", inside, Centered({-40.0f, 0.0f}, {460.0f, 180.0f}), kLabel,
                           rn::TextAnchor::MiddleCenter, true);
    // Shakes now and then while the bonus waits, and stops for good once it is taken.
    rn::Button& collect = PlateButton("CollectBonus", inside,
                                      At(kMiddleRight, {-40.0f, 0.0f}, {260.0f, 110.0f}), "Collect", kGo);
    collect.gameObject().AddComponent<ButtonAnimation>().anim = ButtonAnimation::Animation::ShakeScale;

    // Placed on the card and not on the offer's canvas, so it is not hidden together with the
    // offer.
    DailyBonus& bonus = card.AddComponent<DailyBonus>();
    bonus.canvas = &offer;
    bonus.button = &collect;
    bonus.center = &coin.gameObject();
    bonus.dailyBonus = &text;
}
