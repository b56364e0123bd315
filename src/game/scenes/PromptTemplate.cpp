#include "game/scenes/PromptTemplate.h"

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/PromptPictures.h"
#include "game/hud/PromptManager.h"

namespace {

constexpr float kPictureSize = 2.8f;  // world units
// The picture's middle this high above the bottom of its volume: seen from the game camera it clears
// the head of a ninja or a guard standing in the volume, even at the top of its pulse.
constexpr float kPictureHeight = 4.6f;

}  // namespace

rn::GameObject* MakePrompt(const PromptSpot& spot) {
    rn::GameObject* prompt = rn::GameObject::Create("Prompt" + std::to_string(spot.prompt));
    prompt->transform().SetPosition(spot.position);
    auto& volume = prompt->AddComponent<rn::BoxCollider>();
    volume.SetSize(spot.size);
    volume.SetTrigger(true);

    rn::GameObject* picture = rn::GameObject::Create("Picture", &prompt->transform());
    picture->transform().SetLocalPosition({0.0f, kPictureHeight - spot.size.y / 2.0f, 0.0f});
    auto& projector = picture->AddComponent<rn::SpriteRenderer>();
    projector.SetSize(glm::vec2(kPictureSize));

    auto& manager = prompt->AddComponent<PromptManager>();
    manager.promptImagePC = PromptPictures::ForMouseAndKeyboard();
    manager.promptImageMob = PromptPictures::ForTouch();
    manager.promptProjector = &projector;
    manager.col = &volume;
    manager.promptIndex = static_cast<PromptNumber>(spot.prompt);
    manager.currentIndex = spot.prompt;
    return prompt;
}
