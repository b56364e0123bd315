#pragma once

#include "engine/ui/FillShape.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace rn {

// A sprite (or a plain colour without one) stretched over the object's rectangle.
class Image : public Graphic {
public:
    enum class Type {
        Simple,  // the whole sprite stretched over the rectangle
        Sliced,  // nine pieces: the sprite's borders keep their size, the middle stretches
        Filled,  // only the filled share is drawn (progress bars, alert meters, timers)
    };

    const Sprite& sprite() const { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
    Type type() const { return type_; }
    void SetType(Type type) { type_ = type; }

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    FillOrigin fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }

    // Simple and filled images keep the sprite's proportions inside the rectangle.
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

    using Graphic::BuildMesh;
    void BuildMesh(UiMesh& mesh, const MeshContext& context) override;

private:
    Rect DrawnRect(const Rect& area) const;
    void AddPiece(UiMesh& mesh, Rect where, Rect uv, const std::vector<Triangle2>& unitTriangles) const;
    void AddSliced(UiMesh& mesh, Rect where) const;

    Sprite sprite_;
    Type type_ = Type::Simple;
    float fillAmount_ = 1.0f;
    FillMethod fillMethod_ = FillMethod::Radial360;
    FillOrigin fillOrigin_ = FillOrigin::Bottom;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

}  // namespace rn
