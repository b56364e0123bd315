/*
 * Rebuilds the rings each frame from the forecast of the aimed dash. LateUpdate resets the count,
 * Show hands out pooled sprites in order and adds one when the pool runs out, and whatever is left
 * over gets switched off. Nothing is destroyed here, so the pool stays as large as the busiest
 * frame needed.
 */
#include "game/camera/ForecastMarks.h"

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/PlayerController.h"

namespace {

// Just over the ground and the route's own ring.
constexpr float kLift = 0.04f;

}  // namespace

void ForecastMarks::LateUpdate() {
    shown_ = 0;
    const PlayerController* aiming = player.Get();
    const rn::LineRenderer* line = aiming ? aiming->lineRenderer.Get() : nullptr;
    if (line && line->enabled() && !aiming->isMoving && aiming->currentAbility == AbilityTipe::Attack) {
        const DashForecast& forecast = aiming->forecast;
        // Must be set before the first Show, which puts every ring at this height and ignores the
        // y of the point it is given.
        ground_ = aiming->transform().position().y;
        for (const DashForecast::Strike& strike : forecast.strikes()) {
            const bool sure = strike.certainty == DashForecast::Certainty::Sure;
            Show(strike.where, sure ? strikeSprite : likelySprite, sure ? kStrike : kLikely);
        }
        for (const DashForecast::Strike& walker : forecast.walkedOff()) {
            Show(walker.where, missSprite, kMiss);
        }
        for (const DashForecast::Strike& shocked : forecast.shocked()) {
            Show(shocked.where, strikeSprite, kShock);
        }
        for (const rn::Ref<rn::GameObject>& trap : forecast.setOff()) {
            if (const rn::GameObject* standing = trap.Get()) {
                Show(standing->transform().position(), likelySprite, kSetOff);
            }
        }
    }
    // Also clears all rings when not aiming, as the count is then still 0. After three rings last
    // frame and one now, it starts at 1 and disables the second and third.
    for (std::size_t index = static_cast<std::size_t>(shown_); index < pool_.size(); ++index) {
        if (rn::SpriteRenderer* mark = pool_[index].Get()) {
            mark->SetEnabled(false);
        }
    }
}

void ForecastMarks::Show(const glm::vec3& where, const std::shared_ptr<rn::Texture>& sprite,
                         const glm::vec4& color) {
    const auto index = static_cast<std::size_t>(shown_++);
    // The count rises by one per call from 0, so it can reach the pool's size but not pass it. The
    // size field is read only on creation; later changes affect new rings alone.
    if (index == pool_.size()) {
        rn::GameObject* object = rn::GameObject::Create("ForecastMark", &transform());
        object->SetLayer(gameObject().layer());
        // Tipped a quarter turn to lie flat, which works only with billboarding off.
        object->transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
        auto& mark = object->AddComponent<rn::SpriteRenderer>();
        mark.SetBillboard(false);
        mark.SetSize(glm::vec2(size));
        pool_.push_back(&mark);
    }
    rn::SpriteRenderer* mark = pool_[index].Get();
    if (!mark) {
        return;
    }
    mark->SetSprite(sprite);
    mark->SetColor(color);
    mark->transform().SetPosition({where.x, ground_ + kLift, where.z});
    mark->SetEnabled(true);
}
