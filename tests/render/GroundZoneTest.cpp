/*
 * Checks the round mark that a zone leaves on the ground, first as plain geometry and then in
 * rendered pictures. A ground point belongs to the mark when the line of sight from the eye
 * through it meets the zone's sphere. The picture tests apply that same geometric test to a grid
 * of floor points and compare each answer with the colour of the pixel where the point appears, so
 * the eye position and radius must be the same on both sides.
 */
#include <gmock/gmock.h>

#include "OffscreenRender.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/GroundZone.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace rn::test {
namespace {

// What counts is how near the line of sight passes to the centre, compared with the radius of 2.
// For the point at z = 2.6 that distance is 2.6 * 10 / 16.09, about 1.62, so it is covered
// although it lies outside the radius on the ground. At z = 3.5 it is about 2.08 and the point is
// free. In front, z = -2.3 gives about 1.82 and z = -2.8 about 2.27.
TEST(GroundZoneCovers, FollowsTheLineOfSightThroughTheSphereNotTheDiscUnderIt) {
    const glm::vec3 eye{0.0f, 10.0f, -10.0f};  // 45 degrees above the ground, looking along +z
    const glm::vec3 center{0.0f};
    const struct {
        glm::vec3 point;
        bool covered;
        const char* why;
    } cases[] = {
        {{0.0f, 0.0f, 0.0f}, true, "the centre"},
        {{1.9f, 0.0f, 0.0f}, true, "beside the centre, within the radius"},
        {{2.1f, 0.0f, 0.0f}, false, "beside the centre, past the radius"},
        {{0.0f, 0.0f, 2.6f}, true, "behind the sphere: the line passes over its top"},
        {{0.0f, 0.0f, -2.3f}, true, "in front: the line goes on into the half under the ground"},
        {{0.0f, 0.0f, -2.8f}, false, "far enough in front that the line passes under the sphere"},
        {{0.0f, 0.0f, 3.5f}, false, "far enough behind that the line clears the top"},
        {{0.0f, 0.0f, -9.0f}, false, "right under the eye, the sphere ahead and wide of the line"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(GroundZone::Covers(eye, each.point, center, 2.0f), each.covered) << each.why;
    }
    // The point is the eye itself, so the line has no direction to work with. The centre is about
    // 0.87 away, less than the radius of 1, and that alone must give true.
    EXPECT_TRUE(GroundZone::Covers(eye, eye, eye + glm::vec3(0.5f), 1.0f)) << "the eye inside the sphere";
    EXPECT_FALSE(GroundZone::Covers(eye, {0.0f, 0.0f, 0.0f}, eye - glm::vec3(0.0f, 0.0f, 3.0f), 2.0f))
        << "a sphere behind the eye is measured from the eye, not from the line behind it";
}

// Sets up a black background, a 12 by 12 floor and a red zone at the origin, seen from the same
// eye as in the geometric test. The raw pointers refer to components of objects in the scene; the
// material is kept so that a test can change the floor's shader.
class GroundZoneImage : public OffscreenRender {
protected:
    static constexpr float kRadius = 2.0f;
    const glm::vec3 kEye{0.0f, 10.0f, -10.0f};

    void SetUp() override {
        OffscreenRender::SetUp();
        camera = &MakeCamera(kEye, {0, 0, 0, 1});
        camera->transform().LookAt(glm::vec3(0.0f));
        GameObject* floor = GameObject::Create("floor");
        auto& renderer = floor->AddComponent<MeshRenderer>();
        renderer.SetMesh(MeshBuilder().AddPlane(12, 12).Build("floor"));
        // The floor needs this shader, since a surface with the plain Standard one shows no zones.
        material = std::make_shared<Material>(Shader::Find("Standard/Ground"));
        renderer.SetSharedMaterial(material);
        GameObject* sight = GameObject::Create("sight");
        zone = &sight->AddComponent<GroundZone>();
        zone->SetRadius(kRadius);
        zone->SetColor({1, 0, 0, 1});
    }
    // The ground points of a grid in sight, each with whether the zone surely covers it: points
    // within a hair of the edge, where the mark is smoothed, are left out.
    std::vector<std::pair<glm::vec2, bool>> Samples() const {
        std::vector<std::pair<glm::vec2, bool>> samples;
        // Steps of 0.5 are exact in floating point, so both ends of the range are reached: 17
        // values each way, 289 candidate points.
        for (float x = -4.0f; x <= 4.0f; x += 0.5f) {
            for (float z = -4.0f; z <= 4.0f; z += 0.5f) {
                const glm::vec3 point{x, 0.0f, z};
                const glm::vec3 screen = camera->WorldToScreenPoint(point);
                // Asks the same question for radii 1.9 and 2.1 and keeps the point only if the
                // answers agree. The point (2, 0, 0) has a line of sight passing about 1.98 from
                // the centre, so it is outside the small sphere, inside the large one, and
                // dropped.
                const bool inner = GroundZone::Covers(kEye, point, glm::vec3(0.0f), kRadius * 0.95f);
                const bool outer = GroundZone::Covers(kEye, point, glm::vec3(0.0f), kRadius * 1.05f);
                // Points beyond the picture's borders have no pixel to read and are skipped.
                if (inner == outer && screen.x >= 0 && screen.y >= 0 && screen.x < kWidth &&
                    screen.y < kHeight) {
                    samples.emplace_back(glm::vec2(screen), inner);
                }
            }
        }
        return samples;
    }
    // Compares with the bare floor instead of a fixed colour, so the floor's own shading does not
    // matter. A red mark raises red and lowers green; the margin of 10 steps keeps small
    // differences in shade from counting.
    static bool Tinted(const glm::ivec4& pixel, const glm::ivec4& plain) {
        return pixel.x > plain.x + 10 && pixel.y < plain.y - 10;
    }

    rn::Camera* camera = nullptr;
    std::shared_ptr<Material> material;
    GroundZone* zone = nullptr;
};

TEST_F(GroundZoneImage, MarksJustTheGroundPointsWhoseLineOfSightMeetsTheSphere) {
    // The picture must be taken before any point is turned into screen coordinates, here and
    // inside Samples(), as that conversion depends on the size of the rendered picture.
    const Picture picture = RenderPicture();
    // This corner's line of sight passes almost 4 from the centre, well clear of the sphere, so
    // its pixel serves as the bare floor colour.
    const glm::ivec4 plain = picture.At(glm::vec2(camera->WorldToScreenPoint({-4.0f, 0.0f, 4.0f})));
    const auto samples = Samples();
    int covered = 0;
    for (const auto& [screen, inside] : samples) {
        covered += inside;
        EXPECT_EQ(Tinted(picture.At(screen), plain), inside) << "at screen " << screen.x << ", " << screen.y;
    }
    // Both groups need more than five points; otherwise a picture with no mark, or one marked all
    // over, could agree with the samples.
    EXPECT_GT(covered, 5);
    EXPECT_LT(covered, static_cast<int>(samples.size()) - 5);
}

TEST_F(GroundZoneImage, LeavesOtherSurfacesAndDisabledZonesAlone) {
    const Picture first = RenderPicture();  // screen points follow the picture's size from here on
    const glm::ivec4 plain = first.At(glm::vec2(camera->WorldToScreenPoint({-4.0f, 0.0f, 4.0f})));
    const glm::vec2 middle(camera->WorldToScreenPoint(glm::vec3(0.0f)));
    // The mark has to be there at first, or the checks for its absence below would prove nothing.
    ASSERT_TRUE(Tinted(first.At(middle), plain));
    // The floor shares this material object, so changing its shader here changes the next picture.
    material->SetShader(Shader::Find("Standard"));
    EXPECT_THAT(RenderPicture().At(middle), NearColor(plain)) << "a surface that takes no zones";
    material->SetShader(Shader::Find("Standard/Ground"));
    zone->SetEnabled(false);
    EXPECT_THAT(RenderPicture().At(middle), NearColor(plain)) << "a switched-off zone";
    // The zone is switched on again before it moves, so that only the move can explain the missing
    // mark.
    zone->SetEnabled(true);
    zone->transform().SetPosition({20.0f, 0.0f, 0.0f});
    EXPECT_THAT(RenderPicture().At(middle), NearColor(plain)) << "the mark goes with its object";
}

}  // namespace
}  // namespace rn::test
