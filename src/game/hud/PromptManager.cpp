/*
 * Runs one training lesson from events and a check in every frame. Start shows the card of the
 * Position prompt and hides the others, which wait for a receivePrompt event carrying their own
 * currentIndex. While the card is shown, Update asks LessonOver and either places the card afresh
 * or hides it and raises receivePrompt with the next index, which is how one lesson hands over to
 * another. The handlers for placing, guards and smoke only record what happened; LessonOver judges
 * it.
 */
#include "game/hud/PromptManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/EventSender.h"
#include "game/frame/GlobalGameBools.h"
#include "game/hud/CardPlacement.h"

namespace {

constexpr float kPulseScale = 1.08f;
// One way only: the yoyo loop grows for half a second and shrinks for another, so a full pulse
// takes a second.
constexpr float kPulseSeconds = 0.5f;

// How much counts as having tried it: a glance aside, a wheel notch, a visible turn.
constexpr float kCameraTurnDegrees = 20.0f;
constexpr float kZoomDegrees = 2.9f;
constexpr float kNinjaTurnDegrees = 20.0f;

// The aim line starts along the ninja's facing; its first stretch stays in sight even before it is drawn.
constexpr float kAimSightSteps[] = {1.5f, 3.0f, 4.5f};
// The counters at the top and the ability buttons at the bottom keep their bands of the screen.
constexpr float kTopBand = 0.2f;
constexpr float kBottomBand = 0.18f;
constexpr float kSideBand = 0.02f;
constexpr float kClearance = 24.0f;  // canvas units between a card and what it keeps in sight
constexpr float kFigureHeight = 1.8f;
constexpr int kFigureWeight = 10;        // hiding a figure is worse than hiding a stretch of the route
constexpr float kRouteSightStep = 1.0f;  // world units between the route's points kept in sight

// Heading over the ground in degrees, 0 along +z and 90 along +x; looking up or down does not
// count as a turn.
float Yaw(const rn::Transform& transform) {
    const glm::vec3 forward = transform.forward();
    return glm::degrees(std::atan2(forward.x, forward.z));
}

// The shorter way round, without a sign: from 170 to -170 the raw difference is -340, which comes
// back as 20.
float Turned(float from, float to) {
    return std::abs(std::remainder(to - from, 360.0f));
}

rn::Transform* Ninja() {
    rn::GameObject* ninja = rn::GameObject::FindWithTag("Player");
    return ninja ? &ninja->transform() : nullptr;
}

// Null when nothing bears the tag or the tagged object has no Camera; callers have to check.
rn::Camera* MainCamera() {
    rn::GameObject* camera = rn::GameObject::FindWithTag("MainCamera");
    return camera ? camera->GetComponent<rn::Camera>() : nullptr;
}

}  // namespace

void PromptManager::OnEnable() {
    subscriptions_.Connect(EventSender::receivePrompt, this, &PromptManager::ShowPrompt);
    subscriptions_.Connect(EventSender::playerInstalled, this, &PromptManager::Placed);
    subscriptions_.Connect(EventSender::enemyInit, this, &PromptManager::GuardDown);
    subscriptions_.Connect(EventSender::smokeBombInstalled, this, &PromptManager::SmokeThrown);
}

void PromptManager::OnDisable() {
    subscriptions_.DisconnectAll();
}

void PromptManager::Start() {
    SetPrompt(promptIndex);
    if (rn::Text* line = promptText.Get()) {
        line->SetText(text);
    }
    if (promptIndex == PromptNumber::Position) {
        Show();
    } else {
        Hide();
    }
}

void PromptManager::SetPrompt(PromptNumber index) {
    rn::Image* projector = promptProjector.Get();
    if (!projector) {
        rn::LogError("PromptManager: Image карточки не установлен");
        return;
    }
    // isMobilePlatform has to be settled by now: DeviceDetector sets it in Awake, and Start calls
    // this.
    const auto& pictures = GlobalGameBools::isMobilePlatform ? promptImageMob : promptImagePC;
    const auto number = static_cast<std::size_t>(index);
    // An index past the end or an empty slot is logged and leaves the picture as it was.
    if (number >= pictures.size() || !pictures[number]) {
        rn::LogError("PromptManager: текстура подсказки " + std::to_string(number) + " не установлена");
        return;
    }
    projector->SetSprite(rn::Sprite::Create(pictures[number]));
}

void PromptManager::ShowPrompt(int index) {
    // A repeated event must not run Show again, as that would set the count of felled guards back
    // to zero.
    if (index == currentIndex && !shown_) {
        Show();
    }
}

bool PromptManager::Shown() const {
    return shown_;
}

void PromptManager::Update() {
    if (!shown_) {
        return;
    }
    if (LessonOver()) {
        // Hidden before the event goes out: with shown_ already false, later frames return early
        // and the next lesson is called only once.
        Hide();
        EventSender::receivePrompt.Raise(currentIndex + 1);
        return;
    }
    if (const rn::Camera* camera = MainCamera()) {
        PlaceCard(*camera);
    }
}

bool PromptManager::LessonOver() {
    const rn::Camera* camera = MainCamera();
    const rn::Transform* ninja = Ninja();
    // The first check stores the starting value and so measures 0; whatever moved before it does
    // not count. The distance is taken from that start, not summed up: 15 degrees aside and back
    // again comes to 0, not 30.
    const auto turnedFrom = [](std::optional<float>& start, float now, float enough) {
        if (!start) {
            start = now;
        }
        return Turned(*start, now) >= enough;
    };
    // A lesson without guards has a target of 0, so this holds from the start.
    const bool guardsDown = guardsDown_ >= static_cast<int>(lessonGuards.size());
    switch (promptIndex) {
        case PromptNumber::Position:
            return placed_;
        case PromptNumber::Camera:
            return camera && turnedFrom(cameraYaw_, Yaw(camera->transform()), kCameraTurnDegrees);
        case PromptNumber::Zoom:
            return camera && turnedFrom(fieldOfView_, camera->fieldOfView(), kZoomDegrees);
        case PromptNumber::Turn:
            return ninja && turnedFrom(ninjaYaw_, Yaw(*ninja), kNinjaTurnDegrees);
        case PromptNumber::SmokeBomb:
            // Both facts are kept once recorded, so the bomb and the last guard may come in either
            // order.
            return smokeThrown_ && guardsDown;
        case PromptNumber::Attack:
        case PromptNumber::Ricochet:
        case PromptNumber::Hit:
        case PromptNumber::Knife:
            return guardsDown;
    }
    return false;
}

// Recorded even while the card is hidden, unlike the two handlers below.
void PromptManager::Placed() {
    placed_ = true;
}

// Only a report with registered false adds to the count, and only while this card is shown, so
// guards felled in an earlier lesson are not credited to this one.
void PromptManager::GuardDown(bool registered) {
    if (shown_ && !registered) {
        guardsDown_ += 1;
    }
}

void PromptManager::SmokeThrown(bool thrown) {
    if (shown_ && thrown) {
        smokeThrown_ = true;
    }
}

// Beside what the lesson is about, clear of the ninja, the guards and the first stretch of the aim.
void PromptManager::PlaceCard(const rn::Camera& camera) {
    rn::Canvas* canvas = cardCanvas.Get();
    rn::RectTransform* cardRect = card.Get();
    if (!canvas || !cardRect) {
        return;
    }
    const std::optional<rn::CanvasPlacement> placement = canvas->ScreenPlacement();
    if (!placement) {
        return;
    }
    std::vector<SightPoint> keepInSight;
    const auto keep = [&](const glm::vec3& world, int weight = 1) {
        const glm::vec3 screen = camera.WorldToScreenPoint(world);
        // Points without a positive depth are not in front of the camera and are left out.
        if (screen.z > 0.0f) {
            keepInSight.push_back({glm::vec2(screen), weight});
        }
    };
    // A figure from its feet to its head.
    const auto keepFigure = [&](const glm::vec3& feet) {
        keep(feet, kFigureWeight);
        keep(feet + glm::vec3(0.0f, kFigureHeight, 0.0f), kFigureWeight);
    };
    if (const rn::Transform* ninja = Ninja()) {
        keepFigure(ninja->position());
        for (const float step : kAimSightSteps) {
            keep(ninja->position() + ninja->forward() * step);
        }
        // The whole route while it is drawn, bounces and all.
        const auto* route = ninja->gameObject().GetComponentInChildren<rn::LineRenderer>();
        if (route && route->enabled() && route->useWorldSpace()) {
            const std::vector<glm::vec3>& points = route->positions();
            for (std::size_t i = 1; i < points.size(); ++i) {
                const float length = glm::distance(points[i - 1], points[i]);
                // A stretch 2.5 long gives points at 0, 1 and 2, and its end is added after the
                // loop. A stretch of no length skips the loop, so the division by length never
                // meets zero.
                for (float along = 0.0f; along < length; along += kRouteSightStep) {
                    keep(glm::mix(points[i - 1], points[i], along / length));
                }
                keep(points[i]);
            }
        }
    }
    for (const rn::GameObject* guard : rn::GameObject::FindGameObjectsWithTag("enemy")) {
        keepFigure(guard->transform().position());
    }
    const glm::vec2 screen(static_cast<float>(rn::Screen::width), static_cast<float>(rn::Screen::height));
    // On a 1920 by 1080 screen the card may lie between x 38.4 and 1881.6 and between y 194.4 and
    // 864.
    const rn::Rect area = rn::Rect::MinMax(screen * glm::vec2(kSideBand, kBottomBand),
                                           screen * glm::vec2(1.0f - kSideBand, 1.0f - kTopBand));
    const glm::vec3 aboutOnScreen = camera.WorldToScreenPoint(about);
    // The card's size and clearance are in canvas units and are scaled to screen pixels here, the
    // unit of the area and the sight points.
    const glm::vec2 center = PlaceCardBeside(glm::vec2(aboutOnScreen), cardSize * placement->scale, area,
                                             keepInSight, kClearance * placement->scale);
    // Back to canvas units, measured from the canvas centre: with scale 0.5 and centre (960, 540),
    // a card at (1160, 440) gets (400, -200).
    cardRect->SetAnchoredPosition((center - placement->center) / placement->scale);
}

void PromptManager::Show() {
    shown_ = true;
    // The count starts over before the guards are switched on below.
    guardsDown_ = 0;
    for (const rn::Ref<rn::GameObject>& guard : lessonGuards) {
        if (rn::GameObject* object = guard.Get()) {
            object->SetActive(true);
        }
    }
    if (rn::Canvas* canvas = cardCanvas.Get()) {
        canvas->SetEnabled(true);
    }
    // Placed at once rather than in the next Update, so the card is not first seen where it last
    // stood.
    if (const rn::Camera* camera = MainCamera()) {
        PlaceCard(*camera);
    }
    Animation();
}

void PromptManager::Hide() {
    shown_ = false;
    if (rn::Canvas* canvas = cardCanvas.Get()) {
        canvas->SetEnabled(false);
    }
    if (rn::Image* projector = promptProjector.Get()) {
        // The pulse loops without end, so it has to be stopped here.
        rn::Tweens::Kill(projector->gameObject());
    }
}

// The picture pulses to catch the eye; the card around it keeps still so it never creeps over the
// things it keeps in sight.
void PromptManager::Animation() {
    rn::Image* projector = promptProjector.Get();
    if (!projector) {
        return;
    }
    rn::Transform& picture = projector->transform();
    // The old pulse is ended and the scale put back to 1 first; a restart in mid-pulse would
    // otherwise begin from an enlarged picture.
    rn::Tweens::Kill(projector->gameObject());
    picture.SetLocalScale(glm::vec3(1.0f));
    rn::Tweens::Scale(picture, kPulseScale, kPulseSeconds).SetLoops(-1, rn::LoopType::Yoyo);
}
