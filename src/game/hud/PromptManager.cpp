#include "game/hud/PromptManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Tweens.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/frame/EventSender.h"
#include "game/frame/GlobalGameBools.h"

namespace {

constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.5f;

}  // namespace

void PromptManager::OnEnable() {
    subscriptions_.Connect(EventSender::receivePrompt, this, &PromptManager::ShowPrompt);
    subscriptions_.Connect(EventSender::cameraZoomRotate, this, &PromptManager::PromptCamera);
}

void PromptManager::OnDisable() {
    subscriptions_.DisconnectAll();
}

void PromptManager::Start() {
    SetPrompt(promptIndex);
    if (promptIndex == PromptNumber::Position) {
        Animation();
    } else {
        Hide();
    }
}

void PromptManager::SetPrompt(PromptNumber index) {
    rn::SpriteRenderer* projector = promptProjector.Get();
    if (!projector) {
        rn::LogError("PromptManager: SpriteRenderer не установлен");
        return;
    }
    const auto& pictures = GlobalGameBools::isMobilePlatform ? promptImageMob : promptImagePC;
    const auto number = static_cast<std::size_t>(index);
    if (number >= pictures.size() || !pictures[number]) {
        rn::LogError("PromptManager: текстура подсказки " + std::to_string(number) + " не установлена");
        return;
    }
    projector->SetSprite(pictures[number]);
}

void PromptManager::ShowPrompt(int index) {
    if (index == currentIndex) {
        Show();
    }
}

void PromptManager::PromptCamera() {
    if (currentIndex != kCameraPrompt || !Shown()) {
        return;
    }
    EventSender::receivePrompt.Raise(kCameraPrompt + 1);
    Hide();
}

// The camera prompt is passed by moving the camera, not by walking through it.
void PromptManager::OnTriggerEnter(rn::Collider& other) {
    if (currentIndex != kCameraPrompt && other.gameObject().CompareTag("Player")) {
        EventSender::receivePrompt.Raise(currentIndex + 1);
    }
}

void PromptManager::OnTriggerExit(rn::Collider& other) {
    if (currentIndex != kCameraPrompt && other.gameObject().CompareTag("Player")) {
        Hide();
    }
}

bool PromptManager::Shown() const {
    const rn::SpriteRenderer* projector = promptProjector.Get();
    return projector && projector->enabled();
}

void PromptManager::Show() {
    if (rn::SpriteRenderer* projector = promptProjector.Get()) {
        projector->SetEnabled(true);
    }
    if (rn::Collider* trigger = col.Get()) {
        trigger->SetEnabled(true);
    }
    Animation();
}

void PromptManager::Hide() {
    if (rn::SpriteRenderer* projector = promptProjector.Get()) {
        projector->SetEnabled(false);
        rn::Tweens::Kill(projector->gameObject());
    }
    if (rn::Collider* trigger = col.Get()) {
        trigger->SetEnabled(false);
    }
}

// The picture pulses, not the trigger volume: a volume that grew and shrank would let the ninja in
// and out without a step.
void PromptManager::Animation() {
    rn::SpriteRenderer* projector = promptProjector.Get();
    if (!projector) {
        return;
    }
    rn::Transform& picture = projector->transform();
    rn::Tweens::Kill(projector->gameObject());
    picture.SetLocalScale(glm::vec3(1.0f));
    rn::Tweens::Scale(picture, kPulseScale, kPulseSeconds).SetLoops(-1, rn::LoopType::Yoyo);
}
