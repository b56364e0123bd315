#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/frame/EventConnections.h"
#include "game/hud/PromptNumber.h"

namespace rn {
class Camera;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Text;
class Texture;
}  // namespace rn

// One lesson of the training and its card. The first lesson starts with the level; each other one
// starts when the one before it is over, brings its guards onto the field and shows its card beside
// what it is about, where the card hides neither the ninja nor a guard. A lesson is over when the
// player has done what it teaches: placed the ninja, turned or zoomed the camera, turned the ninja,
// or felled the lesson's guards (the smoke bomb's lesson also wants a bomb thrown).
class PromptManager : public rn::Component {
public:
    using PromptNumber = ::PromptNumber;

    // Set with the scene.
    std::vector<std::shared_ptr<rn::Texture>> promptImagePC;   // by prompt number
    std::vector<std::shared_ptr<rn::Texture>> promptImageMob;  // by prompt number, for touch screens
    rn::Ref<rn::Image> promptProjector;                        // the card's picture
    rn::Ref<rn::Text> promptText;                              // the card's line under it
    std::string text;
    rn::Ref<rn::Canvas> cardCanvas;
    rn::Ref<rn::RectTransform> card;
    glm::vec2 cardSize{300.0f, 380.0f};                 // canvas units
    glm::vec3 about{0.0f};                              // the point on the field the card is about
    std::vector<rn::Ref<rn::GameObject>> lessonGuards;  // kept off the field until the lesson starts
    PromptNumber promptIndex = PromptNumber::Position;
    int currentIndex = 0;  // this lesson's place in the training

    void SetPrompt(PromptNumber index);
    void ShowPrompt(int index);

    bool Shown() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void Show();
    void Hide();
    void Animation();
    void Placed();
    void GuardDown(bool registered);
    void SmokeThrown(bool thrown);
    bool LessonOver();
    void PlaceCard(const rn::Camera& camera);

    bool shown_ = false;
    bool placed_ = false;
    bool smokeThrown_ = false;
    int guardsDown_ = 0;
    std::optional<float> cameraYaw_;
    std::optional<float> fieldOfView_;
    std::optional<float> ninjaYaw_;
    EventConnections subscriptions_;
};
