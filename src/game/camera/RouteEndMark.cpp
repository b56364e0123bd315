/*
 * Marks where the aimed move will end. LateUpdate picks a point, a sprite and whether something
 * stops the dash, from the ability and the forecast, then places the ring and has ShowReason float
 * the cause above it. With no end to show, both are hidden.
 */
#include "game/camera/RouteEndMark.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/player/PlayerController.h"

namespace {

// Just over the ground and over the blob shadows.
constexpr float kLift = 0.03f;
// The stop's words float this high over it.
constexpr float kReasonHeight = 1.1f;
constexpr glm::vec4 kStopColor{1.0f, 0.3f, 0.25f, 1.0f};

// The sprite is a pointer to one of the component's own members, which avoids copying the shared
// pointer and is used only within the same frame.
struct AimedEnd {
    glm::vec3 point;
    const std::shared_ptr<rn::Texture>* sprite;
    bool stopped;
};

}  // namespace

std::string RouteEndMark::ReasonOf(DashForecast::End end) {
    switch (end) {
        case DashForecast::End::BearTrap:
            return "Bear trap";
        case DashForecast::End::Grid:
            return "Live grid";
        case DashForecast::End::GroundEdge:
            return "Edge";
        case DashForecast::End::Alarm:
            return "Seen";
        // A dash that runs its full route has no cause to name; the empty string makes ShowReason
        // hide the words.
        case DashForecast::End::RouteEnd:
            break;
    }
    return {};
}

void RouteEndMark::LateUpdate() {
    rn::SpriteRenderer* ring = mark.Get();
    const PlayerController* aiming = player.Get();
    if (!ring) {
        return;
    }
    const rn::LineRenderer* line = aiming ? aiming->lineRenderer.Get() : nullptr;
    std::optional<AimedEnd> end;
    // The order matters: a cut dash is tested before the plain route, so the ring sits at the stop
    // and not at the last hit point. The smoke bomb matches no branch and gets no ring.
    if (line && line->enabled() && !aiming->isMoving) {
        const DashForecast& forecast = aiming->forecast;
        if (aiming->currentAbility == AbilityTipe::Knife) {
            end = AimedEnd{aiming->kunaiTarget, &kunaiSprite, false};
        } else if (aiming->currentAbility == AbilityTipe::Attack && forecast.Cut() &&
                   !forecast.legEnds().empty()) {
            end = AimedEnd{forecast.legEnds().back(), &stopSprite, true};
        } else if (aiming->currentAbility == AbilityTipe::Attack && !aiming->hitPoints.empty()) {
            end = AimedEnd{aiming->hitPoints.back(), &endSprite, false};
        }
    }
    ring->SetEnabled(end.has_value());
    if (!end) {
        ShowReason({}, glm::vec3(0.0f));
        return;
    }
    // The ninja's height replaces the point's own y, so the ring lies at ground level.
    const float ground = aiming->transform().position().y;
    ShowReason(end->stopped ? ReasonOf(aiming->forecast.end()) : std::string(),
               {end->point.x, ground, end->point.z});
    ring->transform().SetPosition({end->point.x, ground + kLift, end->point.z});
    if (*end->sprite) {
        ring->SetSprite(*end->sprite);
    }
    // Taking the line's colour lets the ring follow its changes; white stands in when the line has
    // no material.
    const glm::vec4 lineColor = line->sharedMaterial() ? line->sharedMaterial()->color() : glm::vec4(1.0f);
    ring->SetColor(end->stopped ? kStopColor : lineColor);
}

void RouteEndMark::ShowReason(const std::string& words, const glm::vec3& at) {
    rn::GameObject* canvas = reasonCanvas.Get();
    rn::Text* text = reason.Get();
    if (!canvas || !text) {
        return;
    }
    // Toggled only on a change, as this runs every frame.
    if (canvas->activeSelf() != !words.empty()) {
        canvas->SetActive(!words.empty());
    }
    if (words.empty()) {
        return;
    }
    canvas->transform().SetPosition({at.x, at.y + kReasonHeight, at.z});
    // The position follows the aim each frame, but the text is set only when the words differ.
    // Hiding leaves shownReason_ as it was, so the same cause coming back needs no new text.
    if (words != shownReason_) {
        shownReason_ = words;
        text->SetText(words);
        text->SetColor(kStopColor);
    }
}
