#include "game/content/PromptPictures.h"

#include <functional>

#include "engine/core/Parallel.h"
#include "engine/render/TexturePainter.h"
#include "game/content/PictureStrokes.h"

namespace {

using namespace PictureStrokes;

constexpr int kSize = 256;

// The paint function runs on a worker thread beside the others, so it must not write to anything
// shared. The name is a bare pointer that has to outlive the painting; string literals do.
struct PromptDrawing {
    const char* name;
    Paint paint;
};

// Side by side: painted one after another they were most of the first training field's build
// time. Painting touches only the picture's own pixels.
std::vector<std::shared_ptr<rn::Texture>> PaintPrompts(const std::vector<PromptDrawing>& drawings) {
    std::vector<std::shared_ptr<rn::Texture>> pictures(drawings.size());
    std::vector<std::function<void()>> jobs;
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        jobs.emplace_back([&drawing = drawings[i], &picture = pictures[i]] {
            picture = Painted(drawing.name, kSize, [&drawing](rn::TexturePainter& painter) {
                Card(painter, kSize);
                drawing.paint(painter);
            });
        });
    }
    rn::RunInParallel(jobs);
    return pictures;
}

// The scenes the two sets share; only the hint at what to press differs.
void ToTheSpot(rn::TexturePainter& paint, glm::vec2 from) {
    Spot(paint, {150.0f, 66.0f}, 40.0f);
    // The dots end 10 pixels left of and 16 above the spot's centre, about 19 away, so the path
    // stops inside the ring of radius 40.
    Dotted(paint, from, {140.0f, 82.0f}, 5.0f, kWhite);
}

void TurningNinja(rn::TexturePainter& paint) {
    const glm::vec2 ninja{92.0f, 84.0f};
    Dotted(paint, ninja + glm::vec2(30.0f, 30.0f), ninja + glm::vec2(120.0f, 120.0f), 4.0f, kWhite);
    CurvedArrow(paint, ninja, 56.0f, 200.0f, 60.0f, 12.0f, kLit);
    Ninja(paint, ninja, 30.0f);
}

void Strike(rn::TexturePainter& paint) {
    Ninja(paint, {48.0f, 56.0f}, 26.0f);
    Arrow(paint, {72.0f, 74.0f}, {168.0f, 140.0f}, 14.0f, kWhite);
    // The burst goes first so that the guard stands in front of it. The arrow's head stops about
    // 28 pixels from their common centre, just outside the guard's radius of 26.
    Burst(paint, {190.0f, 158.0f}, 46.0f);
    Guard(paint, {190.0f, 158.0f}, 26.0f);
}

// The dash meets a wall and bounces on into the guard behind the rock.
void Ricochet(rn::TexturePainter& paint) {
    paint.FillRect({214.0f, 40.0f}, {236.0f, 216.0f}, kInk, 4.0f);
    paint.FillRect({96.0f, 118.0f}, {134.0f, 150.0f}, kInk, 8.0f);
    Ninja(paint, {48.0f, 70.0f}, 24.0f);
    Dotted(paint, {70.0f, 82.0f}, {206.0f, 150.0f}, 4.0f, kWhite);
    Arrow(paint, {206.0f, 150.0f}, {96.0f, 200.0f}, 12.0f, kLit);
    Guard(paint, {76.0f, 206.0f}, 22.0f);
}

// One dash through two guards in a row.
void TwoInOne(rn::TexturePainter& paint) {
    Ninja(paint, {40.0f, 60.0f}, 24.0f);
    Arrow(paint, {62.0f, 76.0f}, {226.0f, 186.0f}, 14.0f, kWhite);
    Burst(paint, {120.0f, 116.0f}, 34.0f);
    Guard(paint, {120.0f, 116.0f}, 20.0f);
    Burst(paint, {184.0f, 158.0f}, 34.0f);
    Guard(paint, {184.0f, 158.0f}, 20.0f);
}

// A cloud round the ninja; the guard beside it looks on and sees nothing.
void Smoke(rn::TexturePainter& paint) {
    const glm::vec2 puffs[] = {{70.0f, 96.0f}, {104.0f, 120.0f}, {132.0f, 92.0f}, {96.0f, 74.0f}};
    for (const glm::vec2 puff : puffs) {
        paint.FillCircle(puff, 34.0f, glm::vec4(0.85f, 0.87f, 0.92f, 0.9f));
    }
    Ninja(paint, {100.0f, 98.0f}, 18.0f);
    Guard(paint, {206.0f, 168.0f}, 26.0f);
    Dotted(paint, {184.0f, 154.0f}, {146.0f, 128.0f}, 3.5f, kWhite);
}

void Throw(rn::TexturePainter& paint) {
    Guard(paint, {204.0f, 140.0f}, 28.0f);
    // Dots and kunai share one line of flight: the dots climb 42 over 72, a slope of 0.58 like the
    // kunai's direction. Move one and the other must follow.
    Dotted(paint, {48.0f, 52.0f}, {120.0f, 94.0f}, 3.5f, kWhite);
    Kunai(paint, {172.0f, 124.0f}, {1.0f, 0.58f}, 64.0f);
}

// An ability button, as the ability bar shows it.
void AbilityButton(rn::TexturePainter& paint, glm::vec2 center) {
    const glm::vec2 half{30.0f, 30.0f};
    paint.FillRect(center - half - 3.0f, center + half + 3.0f, kInk, 12.0f);
    paint.FillRect(center - half, center + half, kControl, 10.0f);
}

void KunaiButton(rn::TexturePainter& paint, glm::vec2 center) {
    AbilityButton(paint, center);
    Kunai(paint, center + glm::vec2(20.0f, 20.0f), {1.0f, 1.0f}, 56.0f);
}

void SmokeButton(rn::TexturePainter& paint, glm::vec2 center) {
    AbilityButton(paint, center);
    paint.FillCircle(center, 20.0f, glm::vec4(0.85f, 0.87f, 0.92f, 1.0f));
}

std::vector<PromptDrawing> MouseAndKeyboard() {
    return {
        PromptDrawing{"PromptPositionPC",
                      [](rn::TexturePainter& paint) {
                          ToTheSpot(paint, {64.0f, 170.0f});
                          Cursor(paint, {140.0f, 88.0f}, 46.0f);
                          Mouse(paint, {204.0f, 180.0f}, 84.0f, MouseButton::Left);
                      }},
        PromptDrawing{"PromptCameraPC",
                      [](rn::TexturePainter& paint) {
                          CurvedArrow(paint, {128.0f, 118.0f}, 92.0f, 150.0f, 200.0f, 12.0f, kLit);
                          CurvedArrow(paint, {128.0f, 118.0f}, 92.0f, 30.0f, -20.0f, 12.0f, kLit);
                          Key(paint, {52.0f, 196.0f}, 50.0f, 'A');
                          Key(paint, {204.0f, 196.0f}, 50.0f, 'D');
                      }},
        PromptDrawing{"PromptZoomPC",
                      [](rn::TexturePainter& paint) {
                          Magnifier(paint, {70.0f, 180.0f}, 34.0f, true);
                          Magnifier(paint, {70.0f, 76.0f}, 34.0f, false);
                          Mouse(paint, {160.0f, 128.0f}, 120.0f, MouseButton::Wheel);
                          Arrow(paint, {214.0f, 120.0f}, {214.0f, 176.0f}, 9.0f, kWhite);
                          Arrow(paint, {214.0f, 136.0f}, {214.0f, 80.0f}, 9.0f, kWhite);
                      }},
        PromptDrawing{"PromptTurnPC",
                      [](rn::TexturePainter& paint) {
                          TurningNinja(paint);
                          Mouse(paint, {204.0f, 74.0f}, 84.0f, MouseButton::Right);
                      }},
        PromptDrawing{"PromptAttackPC",
                      [](rn::TexturePainter& paint) {
                          Strike(paint);
                          Mouse(paint, {64.0f, 176.0f}, 84.0f, MouseButton::Left);
                      }},
        PromptDrawing{"PromptRicochetPC",
                      [](rn::TexturePainter& paint) {
                          Ricochet(paint);
                          Mouse(paint, {150.0f, 56.0f}, 72.0f, MouseButton::Right);
                      }},
        PromptDrawing{"PromptHitPC",
                      [](rn::TexturePainter& paint) {
                          TwoInOne(paint);
                          Mouse(paint, {64.0f, 176.0f}, 84.0f, MouseButton::Left);
                      }},
        PromptDrawing{"PromptKnifePC",
                      [](rn::TexturePainter& paint) {
                          Throw(paint);
                          KunaiButton(paint, {60.0f, 190.0f});
                          Cursor(paint, {74.0f, 178.0f}, 34.0f);
                          Mouse(paint, {150.0f, 196.0f}, 72.0f, MouseButton::Left);
                      }},
        PromptDrawing{"PromptSmokeBombPC",
                      [](rn::TexturePainter& paint) {
                          Smoke(paint);
                          SmokeButton(paint, {60.0f, 200.0f});
                          Cursor(paint, {74.0f, 188.0f}, 34.0f);
                      }},
    };
}

std::vector<PromptDrawing> Touch() {
    return {
        PromptDrawing{"PromptPositionMob",
                      [](rn::TexturePainter& paint) {
                          ToTheSpot(paint, {64.0f, 170.0f});
                          Hand(paint, {140.0f, 84.0f}, 90.0f);
                          ActionButton(paint, {204.0f, 196.0f}, 32.0f);
                          Tap(paint, {204.0f, 196.0f}, 34.0f);
                      }},
        PromptDrawing{"PromptCameraMob",
                      [](rn::TexturePainter& paint) {
                          Arrow(paint, {128.0f, 192.0f}, {220.0f, 192.0f}, 12.0f, kLit);
                          Arrow(paint, {128.0f, 192.0f}, {36.0f, 192.0f}, 12.0f, kLit);
                          Hand(paint, {128.0f, 164.0f}, 120.0f);
                      }},
        PromptDrawing{"PromptZoomMob",
                      [](rn::TexturePainter& paint) {
                          Arrow(paint, {128.0f, 128.0f}, {212.0f, 212.0f}, 10.0f, kLit);
                          Arrow(paint, {128.0f, 128.0f}, {44.0f, 44.0f}, 10.0f, kLit);
                          Hand(paint, {176.0f, 176.0f}, 80.0f);
                          Hand(paint, {80.0f, 80.0f}, 80.0f);
                      }},
        PromptDrawing{"PromptTurnMob",
                      [](rn::TexturePainter& paint) {
                          TurningNinja(paint);
                          TurnButton(paint, {176.0f, 56.0f}, 28.0f, false);
                          TurnButton(paint, {226.0f, 56.0f}, 22.0f, true);
                          Hand(paint, {176.0f, 56.0f}, 60.0f);
                      }},
        PromptDrawing{"PromptAttackMob",
                      [](rn::TexturePainter& paint) {
                          Strike(paint);
                          ActionButton(paint, {64.0f, 186.0f}, 34.0f);
                          Hand(paint, {64.0f, 186.0f}, 70.0f);
                      }},
        PromptDrawing{"PromptRicochetMob",
                      [](rn::TexturePainter& paint) {
                          Ricochet(paint);
                          TurnButton(paint, {160.0f, 40.0f}, 22.0f, true);
                      }},
        PromptDrawing{"PromptHitMob",
                      [](rn::TexturePainter& paint) {
                          TwoInOne(paint);
                          ActionButton(paint, {64.0f, 186.0f}, 34.0f);
                          Hand(paint, {64.0f, 186.0f}, 70.0f);
                      }},
        PromptDrawing{"PromptKnifeMob",
                      [](rn::TexturePainter& paint) {
                          Throw(paint);
                          KunaiButton(paint, {60.0f, 190.0f});
                          Hand(paint, {60.0f, 186.0f}, 64.0f);
                          ActionButton(paint, {150.0f, 196.0f}, 28.0f);
                      }},
        PromptDrawing{"PromptSmokeBombMob",
                      [](rn::TexturePainter& paint) {
                          Smoke(paint);
                          SmokeButton(paint, {60.0f, 200.0f});
                          Hand(paint, {60.0f, 196.0f}, 64.0f);
                      }},
    };
}

}  // namespace

// The first call paints the whole set and waits for it; later calls return the same vector.
// Initialization of a local static is thread-safe, and if it throws, the next call tries again.
const std::vector<std::shared_ptr<rn::Texture>>& PromptPictures::ForMouseAndKeyboard() {
    static const std::vector<std::shared_ptr<rn::Texture>> pictures = PaintPrompts(MouseAndKeyboard());
    return pictures;
}

const std::vector<std::shared_ptr<rn::Texture>>& PromptPictures::ForTouch() {
    static const std::vector<std::shared_ptr<rn::Texture>> pictures = PaintPrompts(Touch());
    return pictures;
}
