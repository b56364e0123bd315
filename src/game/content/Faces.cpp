#include "game/content/Faces.h"

#include <functional>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"
#include "engine/render/TexturePainter.h"

namespace {

// The face band is about twice as wide as it is high.
constexpr int kWidth = 128;
constexpr int kHeight = 64;
constexpr float kMiddle = kWidth * 0.5f;
constexpr float kEyeSpacing = 24.0f;  // from the middle to each eye
constexpr float kEyeHeight = 32.0f;
constexpr glm::vec4 kSkin{1.0f};
constexpr glm::vec4 kInk{0.10f, 0.08f, 0.10f, 1.0f};
constexpr glm::vec4 kShine{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kBlush{1.0f, 0.55f, 0.60f, 0.55f};
constexpr glm::vec4 kTear{0.45f, 0.75f, 1.0f, 1.0f};

using Painting = std::function<void(rn::TexturePainter&)>;
// Paints one eye's features; `side` is -1 for the left eye, +1 for the right, `eye` its centre.
using EyePainting = std::function<void(rn::TexturePainter&, float side, glm::vec2 eye)>;

std::shared_ptr<rn::Texture> Paint(const char* name, const Painting& paint) {
    auto texture = std::make_shared<rn::Texture>(name, kWidth, kHeight, kSkin);
    texture->SetWrapMode(rn::WrapMode::Clamp);
    rn::TexturePainter painter(*texture);
    paint(painter);
    texture->Apply();
    return texture;
}

void BothEyes(rn::TexturePainter& paint, const EyePainting& eye) {
    for (const float side : {-1.0f, 1.0f}) {
        eye(paint, side, {kMiddle + side * kEyeSpacing, kEyeHeight});
    }
}

void OpenEye(rn::TexturePainter& paint, glm::vec2 eye, glm::vec2 radii) {
    paint.FillEllipse(eye, radii, kInk);
    paint.FillCircle(eye + glm::vec2(radii.x * 0.3f, radii.y * 0.4f), radii.x * 0.35f, kShine);
}

// Eyes shut in a smile: arcs bulging upwards.
void HappyEye(rn::TexturePainter& paint, glm::vec2 eye) {
    paint.DrawArc(eye - glm::vec2(0.0f, 5.0f), 9.0f, 25.0f, 155.0f, 5.0f, kInk);
}

// A brow from the inner end to the outer end, each given as a height above the eye.
void Brow(rn::TexturePainter& paint, float side, glm::vec2 eye, float inner, float outer) {
    paint.DrawLine(eye + glm::vec2(-side * 11.0f, inner), eye + glm::vec2(side * 11.0f, outer), 4.5f, kInk);
}

void Cross(rn::TexturePainter& paint, glm::vec2 eye, float size) {
    paint.DrawLine(eye - glm::vec2(size), eye + glm::vec2(size), 4.0f, kInk);
    paint.DrawLine(eye + glm::vec2(-size, size), eye + glm::vec2(size, -size), 4.0f, kInk);
}

Face PaintFaces() {
    Face faces;
    faces.texture.resize(FaceIndex::Count);
    // Set to do it: sharp eyes under brows drawn down towards the middle.
    faces.texture[FaceIndex::NinjaInLevel] = Paint("FaceNinjaInLevel", [](rn::TexturePainter& paint) {
        BothEyes(paint, [](rn::TexturePainter& p, float side, glm::vec2 eye) {
            OpenEye(p, eye, {7.0f, 9.0f});
            Brow(p, side, eye, 11.0f, 18.0f);
        });
    });
    faces.texture[FaceIndex::NinjaWon] = Paint("FaceNinjaWon", [](rn::TexturePainter& paint) {
        BothEyes(paint, [](rn::TexturePainter& p, float side, glm::vec2 eye) {
            HappyEye(p, eye);
            p.FillEllipse(eye + glm::vec2(side * 18.0f, -14.0f), {9.0f, 5.0f}, kBlush);
        });
    });
    // Worried brows raised in the middle, small eyes and a tear.
    faces.texture[FaceIndex::NinjaLost] = Paint("FaceNinjaLost", [](rn::TexturePainter& paint) {
        BothEyes(paint, [](rn::TexturePainter& p, float side, glm::vec2 eye) {
            p.FillCircle(eye - glm::vec2(0.0f, 2.0f), 5.5f, kInk);
            Brow(p, side, eye, 17.0f, 10.0f);
        });
        paint.FillEllipse({kMiddle + kEyeSpacing + 6.0f, kEyeHeight - 16.0f}, {3.5f, 6.0f}, kTear);
    });
    // Friendly and at ease: one eye open, one winking.
    faces.texture[FaceIndex::NinjaInMenu] = Paint("FaceNinjaInMenu", [](rn::TexturePainter& paint) {
        BothEyes(paint, [](rn::TexturePainter& p, float side, glm::vec2 eye) {
            if (side < 0.0f) {
                OpenEye(p, eye, {8.0f, 9.0f});
            } else {
                HappyEye(p, eye);
            }
            Brow(p, side, eye, 15.0f, 15.0f);
        });
    });
    // The guards show more of the face: eyes higher, a stern mouth.
    faces.texture[FaceIndex::GuardAlive] = Paint("FaceGuardAlive", [](rn::TexturePainter& paint) {
        BothEyes(paint, [](rn::TexturePainter& p, float side, glm::vec2 eye) {
            OpenEye(p, eye + glm::vec2(0.0f, 8.0f), {5.5f, 6.5f});
            Brow(p, side, eye + glm::vec2(0.0f, 8.0f), 10.0f, 13.0f);
        });
        paint.DrawLine({kMiddle - 14.0f, 14.0f}, {kMiddle + 14.0f, 14.0f}, 4.0f, kInk);
    });
    faces.texture[FaceIndex::GuardDefeated] = Paint("FaceGuardDefeated", [](rn::TexturePainter& paint) {
        BothEyes(paint, [](rn::TexturePainter& p, float, glm::vec2 eye) {
            Cross(p, eye + glm::vec2(0.0f, 8.0f), 6.0f);
        });
        paint.FillRing({kMiddle, 15.0f}, 7.0f, 3.5f, kInk);
    });
    return faces;
}

}  // namespace

const Face& FaceTextures() {
    static const Face faces = PaintFaces();
    return faces;
}
