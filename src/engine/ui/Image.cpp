/*
 * Turns a sprite into coloured, textured triangles. BuildMesh first settles the drawn rectangle,
 * then picks the sliced, filled or plain shape; each of them ends in AddPiece, which lays
 * triangles of the unit square over a rectangle and its texture coordinates. Nothing is kept
 * between builds, so a changed field shows at the next one.
 */
#include "engine/ui/Image.h"

#include <algorithm>

namespace rn {
namespace {

// The unit square as a complete fill, shared by simple images and the pieces of sliced ones.
const std::vector<Triangle2> kWholeSquare =
    FilledTriangles(FillMethod::Horizontal, FillOrigin::Left, true, 1.0f);

// Shrinks the rectangle to the sprite's proportions, keeping the pivot's share of the space
// left over on each side.
Rect FitAspect(Rect area, glm::vec2 spriteSize, glm::vec2 pivot) {
    if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f || area.width <= 0.0f || area.height <= 0.0f) {
        return area;
    }
    const float spriteRatio = spriteSize.x / spriteSize.y;
    // A 200 x 100 sprite (ratio 2) in a 100 x 100 area gets height 50; with pivot.y at 0.5, y
    // rises by 25, half of the 50 left over.
    if (spriteRatio > area.width / area.height) {
        const float height = area.width / spriteRatio;
        area.y += (area.height - height) * pivot.y;
        area.height = height;
    } else {
        const float width = area.height * spriteRatio;
        area.x += (area.width - width) * pivot.x;
        area.width = width;
    }
    return area;
}

}  // namespace

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

Rect Image::DrawnRect(const Rect& area) const {
    if (preserveAspect_ && type_ != Type::Sliced) {
        // The rectangle's corner sits at -pivot × size, which gives the pivot back.
        const glm::vec2 pivot =
            area.size().x > 0 && area.size().y > 0 ? -area.min() / area.size() : glm::vec2(0.5f);
        return FitAspect(area, sprite_.rect.size(), pivot);
    }
    return area;
}

void Image::AddPiece(UiMesh& mesh, Rect where, Rect uv, const std::vector<Triangle2>& unitTriangles) const {
    const glm::vec4 colour = drawnColor();
    // One unit point indexes both rectangles, so a partial fill cuts the picture off instead of
    // squeezing it.
    const auto vertex = [&](glm::vec2 unit) {
        return UiVertex{glm::vec3(where.PointAt(unit), 0.0f), uv.PointAt(unit), colour};
    };
    for (const Triangle2& triangle : unitTriangles) {
        mesh.AddTriangle(vertex(triangle[0]), vertex(triangle[1]), vertex(triangle[2]));
    }
}

// Nine pieces; borders wider than the rectangle shrink in proportion so the edges meet.
void Image::AddSliced(UiMesh& mesh, Rect where) const {
    const glm::vec4 border = sprite_.border;
    const glm::vec2 spriteSize = sprite_.rect.size();
    // Borders of 30 and 30 in a width of 40 scale by 40/60 to 20 each, leaving nothing for the
    // middle. The small floor avoids a division by zero when there are no borders.
    const float fitX = std::min(1.0f, where.width / std::max(border.x + border.z, 1e-6f));
    const float fitY = std::min(1.0f, where.height / std::max(border.y + border.w, 1e-6f));
    const float xs[4] = {where.xMin(), where.xMin() + border.x * fitX, where.xMax() - border.z * fitX,
                         where.xMax()};
    const float ys[4] = {where.yMin(), where.yMin() + border.y * fitY, where.yMax() - border.w * fitY,
                         where.yMax()};
    const Rect& uv = sprite_.uv;
    // The texture cuts use the unshrunk borders, so a squeezed corner still shows its whole part
    // of the sprite.
    const float us[4] = {0.0f, border.x / spriteSize.x, 1.0f - border.z / spriteSize.x, 1.0f};
    const float vs[4] = {0.0f, border.y / spriteSize.y, 1.0f - border.w / spriteSize.y, 1.0f};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect piece = Rect::MinMax({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
            // A missing border or a squeezed-out middle gives a piece without area, which has
            // nothing to draw.
            if (piece.width <= 0.0f || piece.height <= 0.0f) {
                continue;
            }
            const Rect pieceUv =
                Rect::MinMax(uv.PointAt({us[column], vs[row]}), uv.PointAt({us[column + 1], vs[row + 1]}));
            AddPiece(mesh, piece, pieceUv, kWholeSquare);
        }
    }
}

void Image::BuildMesh(UiMesh& mesh, const MeshContext& context) {
    mesh.UseTexture(sprite_.texture.get());
    const Rect where = DrawnRect(context.rect);
    // AddSliced divides by the sprite's size, so a sprite without one is drawn as a plain square
    // instead.
    const bool sliced = type_ == Type::Sliced && sprite_.rect.width > 0.0f && sprite_.rect.height > 0.0f;
    if (sliced) {
        AddSliced(mesh, where);
    } else if (type_ == Type::Filled) {
        AddPiece(mesh, where, sprite_.uv,
                 FilledTriangles(fillMethod_, fillOrigin_, fillClockwise_, fillAmount_));
    } else {
        AddPiece(mesh, where, sprite_.uv, kWholeSquare);
    }
}

}  // namespace rn
