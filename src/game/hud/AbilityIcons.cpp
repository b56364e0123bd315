#include "game/hud/AbilityIcons.h"

#include <cmath>
#include <numbers>

#include "engine/render/TexturePainter.h"
#include "game/content/PaintedSprite.h"
#include "game/frame/AbilityTipe.h"
#include "game/hud/HudIcons.h"
#include "game/menu/ScrollContainer.h"

namespace {

constexpr glm::vec2 kMid{kPaintedSpriteSize * 0.5f, kPaintedSpriteSize * 0.5f};

constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kSlate{0.30f, 0.33f, 0.42f, 1.0f};
constexpr glm::vec4 kGreen{0.22f, 0.70f, 0.32f, 1.0f};
constexpr glm::vec4 kGold{1.0f, 0.78f, 0.16f, 1.0f};
constexpr glm::vec4 kDarkGold{0.72f, 0.48f, 0.06f, 1.0f};
constexpr glm::vec4 kTeal{0.15f, 0.70f, 0.80f, 1.0f};
constexpr glm::vec4 kViolet{0.62f, 0.38f, 0.95f, 1.0f};
constexpr glm::vec4 kRed{0.88f, 0.22f, 0.22f, 1.0f};

glm::vec2 OnCircle(float radius, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    return kMid + radius * glm::vec2(std::cos(radians), std::sin(radians));
}

}  // namespace

const rn::Sprite& AbilityIcons::Lock() {
    static const rn::Sprite sprite = PaintedSprite("AbilityLock", [](rn::TexturePainter& paint) {
        paint.DrawArc({64, 70}, 26.0f, 0.0f, 180.0f, 12.0f, kWhite);
        paint.DrawLine({38, 70}, {38, 60}, 12.0f, kWhite);
        paint.DrawLine({90, 70}, {90, 60}, 12.0f, kWhite);
        paint.FillRect({24, 12}, {104, 66}, kWhite, 10.0f);
        paint.FillCircle({64, 44}, 9.0f, glm::vec4(0.0f, 0.0f, 0.0f, 0.45f));
        paint.DrawLine({64, 40}, {64, 26}, 7.0f, glm::vec4(0.0f, 0.0f, 0.0f, 0.45f));
    });
    return sprite;
}

const rn::Sprite& AbilityIcons::NotOwned() {
    static const rn::Sprite sprite = PaintedSprite("AbilityNotOwned", [](rn::TexturePainter& paint) {
        paint.FillCircle(kMid, 60.0f, kSlate);
        paint.FillRing(kMid, 34.0f, 9.0f, kWhite);
    });
    return sprite;
}

const rn::Sprite& AbilityIcons::Owned() {
    static const rn::Sprite sprite = PaintedSprite("AbilityOwned", [](rn::TexturePainter& paint) {
        paint.FillCircle(kMid, 60.0f, kGreen);
        paint.DrawLine({32, 66}, {54, 42}, 14.0f, kWhite);
        paint.DrawLine({54, 42}, {98, 88}, 14.0f, kWhite);
    });
    return sprite;
}

const rn::Sprite& AbilityIcons::Frame() {
    static const rn::Sprite sprite = PaintedSprite("AbilityFrame", [](rn::TexturePainter& paint) {
        paint.FillRing(kMid, 56.0f, 6.0f, kGold);
        for (float degrees = 45.0f; degrees < 360.0f; degrees += 90.0f) {
            paint.FillCircle(OnCircle(56.0f, degrees), 9.0f, kGold);
        }
    });
    return sprite;
}

const rn::Sprite& AbilityIcons::Offer() {
    static const rn::Sprite sprite = PaintedSprite("AbilityOffer", [](rn::TexturePainter& paint) {
        paint.FillCircle(kMid, 60.0f, kDarkGold);
        paint.FillCircle(kMid, 52.0f, kGold);
        paint.DrawLine({64, 34}, {64, 94}, 16.0f, kWhite);
        paint.DrawLine({34, 64}, {94, 64}, 16.0f, kWhite);
    });
    return sprite;
}

const rn::Sprite& AbilityIcons::ResetPosition() {
    static const rn::Sprite sprite = PaintedSprite("OfferResetPosition", [](rn::TexturePainter& paint) {
        // A round arrow about the spot the ninja stands on.
        paint.DrawArc(kMid, 44.0f, 40.0f, 320.0f, 12.0f, kTeal);
        const glm::vec2 tip = OnCircle(44.0f, 40.0f);
        paint.FillPolygon(
            {tip + glm::vec2(-22.0f, 4.0f), tip + glm::vec2(12.0f, 22.0f), tip + glm::vec2(10.0f, -16.0f)},
            kTeal);
        paint.FillCircle(kMid, 16.0f, kRed);
    });
    return sprite;
}

const rn::Sprite& AbilityIcons::Infinity() {
    static const rn::Sprite sprite = PaintedSprite("OfferInfinity", [](rn::TexturePainter& paint) {
        paint.FillRing({40, 64}, 24.0f, 11.0f, kViolet);
        paint.FillRing({88, 64}, 24.0f, 11.0f, kViolet);
    });
    return sprite;
}

const rn::Sprite& AbilityIcons::Advert() {
    static const rn::Sprite sprite = PaintedSprite("OfferAdvert", [](rn::TexturePainter& paint) {
        paint.FillRect({10, 24}, {118, 104}, kWhite, 18.0f);
        paint.FillPolygon({{50, 42}, {50, 86}, {88, 64}}, kRed);
    });
    return sprite;
}

const rn::Sprite* AbilityIcons::Named(const Sprite& named) {
    for (AbilityTipe ability : {AbilityTipe::Attack, AbilityTipe::Knife, AbilityTipe::SmokeBomb}) {
        const rn::Sprite& picture = HudIcons::Ability(ability);
        if (IconName(picture) == named) {
            return &picture;
        }
    }
    return nullptr;
}
