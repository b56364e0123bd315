#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/frame/EventConnections.h"
#include "game/hud/PromptNumber.h"

namespace rn {
class Collider;
class SpriteRenderer;
class Texture;
}  // namespace rn

// One picture of the training on the field. The first shows from the start; each other one shows
// when the one before it is done: the ninja stepped into it, or, for the camera prompt, the camera
// was turned or zoomed. A prompt hides when the ninja leaves it.
class PromptManager : public rn::Component {
public:
    using PromptNumber = ::PromptNumber;

    // Set with the scene.
    std::vector<std::shared_ptr<rn::Texture>> promptImagePC;   // by prompt number
    std::vector<std::shared_ptr<rn::Texture>> promptImageMob;  // by prompt number, for touch screens
    rn::Ref<rn::SpriteRenderer> promptProjector;
    rn::Ref<rn::Collider> col;  // the prompt's trigger volume
    PromptNumber promptIndex = PromptNumber::Position;
    int currentIndex = 0;  // this prompt's place in the training

    void SetPrompt(PromptNumber index);
    void ShowPrompt(int index);
    void PromptCamera();

    void OnTriggerEnter(rn::Collider& other) override;
    void OnTriggerExit(rn::Collider& other) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    static constexpr int kCameraPrompt = static_cast<int>(PromptNumber::Camera);

    bool Shown() const;
    void Show();
    void Hide();
    void Animation();
    EventConnections subscriptions_;
};
