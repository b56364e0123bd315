/*
 * Builds one training lesson as two separate objects: a prompt at the lesson's spot in the world,
 * and a root canvas with the card, holding a picture and a line of text. The PromptManager on the
 * prompt ties them together; it receives the card's parts, both sets of pictures, the text and the
 * guards. Nothing is shown or started here.
 */
#include "game/scenes/PromptTemplate.h"

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/PromptPictures.h"
#include "game/content/HudIcons.h"
#include "game/hud/PromptContainer.h"
#include "game/hud/PromptManager.h"
#include "game/scenes/UiParts.h"

namespace {

using namespace UiParts;

// Canvas units: the picture with its one line of text underneath.
constexpr glm::vec2 kCardSize{500.0f, 350.0f};
// The card's 350 units are nearly used up: the picture covers 12 to 272 from the top, and the
// line, 10 above the bottom, covers 276 to 340. Growing either one means growing kCardSize too.
constexpr float kPictureSide = 260.0f;
constexpr float kLineHeight = 64.0f;
// A square reference, wholly kept on any screen: a card is as big held upright as held sideways.
constexpr glm::vec2 kCardReference{1080.0f, 1080.0f};
// Over the field's HUD, under the pause and result screens.
constexpr int kCardSortingOrder = 1;

}  // namespace

rn::GameObject* MakePrompt(const PromptSpot& spot, const std::vector<rn::GameObject*>& lessonGuards) {
    const std::string name = "Prompt" + std::to_string(spot.prompt);
    rn::GameObject* prompt = rn::GameObject::Create(name);
    prompt->transform().SetPosition(spot.position);

    rn::Canvas& canvas = RootCanvas(name + "Card", kCardSortingOrder);
    canvas.SetReferenceResolution(kCardReference);
    // Expand scales by the tighter side, so 1920x1080 and 1080x1920 both give a scale of 1.
    canvas.SetScreenMatchMode(rn::ScreenMatchMode::Expand);
    rn::GameObject& card = Element("Card", canvas.transform(), Centered({0.0f, 0.0f}, kCardSize));
    Picture(card, HudIcons::Panel(), kShade);
    rn::Image& picture =
        Picture("Picture", card.transform(), At(kTopCenter, {0.0f, -12.0f}, glm::vec2(kPictureSide)), {});
    rn::Text& line =
        Label("Line", card.transform(), At(kBottomCenter, {0.0f, 10.0f}, {kCardSize.x - 20.0f, kLineHeight}),
              kCaption, rn::TextAnchor::MiddleCenter, true);

    // The fields are filled in after AddComponent returns, so PromptManager cannot count on them
    // while it is being added.
    auto& manager = prompt->AddComponent<PromptManager>();
    manager.promptImagePC = PromptPictures::ForMouseAndKeyboard();
    manager.promptImageMob = PromptPictures::ForTouch();
    manager.promptProjector = &picture;
    manager.promptText = &line;
    const std::vector<std::string>& texts = ShippedPromptContainer()->promptText;
    // A number past the end of the list leaves the text unset, and the card is still built: with
    // five texts, lesson 4 gets the last one and lesson 5 none.
    if (spot.prompt < static_cast<int>(texts.size())) {
        manager.text = texts[static_cast<std::size_t>(spot.prompt)];
    }
    manager.cardCanvas = &canvas;
    manager.card = card.GetComponent<rn::RectTransform>();
    manager.cardSize = kCardSize;
    manager.about = spot.position;
    for (rn::GameObject* guard : lessonGuards) {
        manager.lessonGuards.emplace_back(guard);
    }
    // The same number is stored as enum and as index, and it also picks the text above, so
    // PromptNumber and the text list must keep the same order.
    manager.promptIndex = static_cast<PromptNumber>(spot.prompt);
    manager.currentIndex = spot.prompt;
    return prompt;
}
