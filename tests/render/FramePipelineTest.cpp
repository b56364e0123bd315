/*
 * Renders whole frames into an offscreen picture and checks what surrounds the scene itself: the
 * interface pass, the frame time overlay and the heap use of a settled frame. Tests build a small
 * scene, render it, and read either pixels or the renderer's statistics. The allocation test
 * relies on a process-wide counter that is switched on only around the code being measured.
 */
#include <gmock/gmock.h>

#include <glm/gtc/matrix_transform.hpp>

#include "AllocationCounter.h"
#include "OffscreenRender.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureBuilder.h"

namespace rn::test {
namespace {

using FramePipeline = OffscreenRender;

// Counts the heap allocations made while it lives (one at a time).
class AllocationCounter {
public:
    // The running total is noted before counting starts, so the counter never needs a reset and
    // several can be used one after another. The switch is shared: if two lived at once, the first
    // to go would stop the count for the other.
    AllocationCounter() : before_(bench::CountedAllocations()) { bench::CountAllocations(true); }
    ~AllocationCounter() { bench::CountAllocations(false); }
    // A copy would switch counting off in its destructor while the original was still measuring.
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    // Can be read repeatedly while the object lives; each call gives the allocations since
    // construction.
    int count() const { return static_cast<int>(bench::CountedAllocations() - before_); }

private:
    std::size_t before_;
};

TEST_F(FramePipeline, InterfacePassDrawsOverTheSceneInScreenPixels) {
    MakeCamera({0, 0, -5}, {0, 0, 1, 1});
    GameObject* wall = GameObject::Create("wall");
    auto& wallRenderer = wall->AddComponent<MeshRenderer>();
    wallRenderer.SetMesh(MeshBuilder().AddBox({20, 20, 1}).Build("wall"));
    // An unlit shader keeps the wall plain white without any light in the scene, so the blended
    // colour below can be worked out exactly.
    wallRenderer.material().SetShader(Shader::Find("Unlit/Color"));
    int calls = 0;
    renderer().SetUiPass([&calls](FrameRenderer& frame) {
        ++calls;
        UnlitGeometry quad;
        quad.AddQuad({10, 10, 0}, {10, 0, 0}, {0, 10, 0}, {1, 0, 0, 0.5f});
        // Maps one unit to one pixel with the origin in the lower left corner, so the quad's
        // coordinates can be given in pixels.
        const glm::mat4 screen = glm::ortho(0.0f, float(frame.width()), 0.0f, float(frame.height()));
        frame.DrawUnlit(quad.vertices, quad.indices, nullptr, screen, BlendMode::Alpha);
    });
    const Picture picture = RenderPicture();
    EXPECT_EQ(calls, 1);
    // Alpha 0.5 mixes half of red (1, 0, 0) with half of the white behind it, giving (1, 0.5,
    // 0.5). The second pixel lies outside the quad and stays white.
    EXPECT_THAT(picture.At(5, 5), NearColor(Bytes({1, 0.5f, 0.5f}))) << "half red over the white wall";
    EXPECT_THAT(picture.At(30, 30), NearColor(Bytes({1, 1, 1})));
    // One call for the wall and one for the quad: draws made inside the interface pass are counted
    // too.
    EXPECT_EQ(renderer().stats().drawCalls, 2);
}

// Counts pixels of exactly the overlay's text colour in the 40 rows with the highest y. Pixels
// blended with the background do not match, so the result is a lower bound on the text's size, and
// the picture must be at least 40 rows high.
int TextPixels(const Picture& picture) {
    int count = 0;
    for (int y = picture.height - 40; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            count += picture.At(x, y) == glm::ivec4(255, 255, 153, 255);
        }
    }
    return count;
}

TEST_F(FramePipeline, F3ShowsAndHidesTheFrameTimeOverlay) {
    MakeCamera({0, 0, -5}, {0, 0, 0, 1});
    // The count before the key press has to be zero, or the later count would not show that the
    // overlay caused it.
    EXPECT_EQ(TextPixels(RenderPicture()), 0);
    SDL_Event press{};
    press.type = SDL_KEYDOWN;
    press.key.keysym.sym = SDLK_F3;
    EXPECT_TRUE(renderer().HandleEvent(press));
    EXPECT_GT(TextPixels(RenderPicture()), 50);
    EXPECT_TRUE(renderer().HandleEvent(press));
    EXPECT_EQ(TextPixels(RenderPicture()), 0);
    press.key.keysym.sym = SDLK_F4;
    // A false result tells the caller that the key was not used here.
    EXPECT_FALSE(renderer().HandleEvent(press));
}

// Measures rendering only once the scene has settled. The warm-up lets whatever is kept between
// frames grow to its full size, then five frames are counted and must add up to zero allocations.
TEST_F(FramePipeline, SteadyFramesAllocateNothing) {
    MakeCamera({0, 4, -12}, {0.3f, 0.5f, 0.8f, 1});
    GameObject::Create("sun")->AddComponent<Light>();
    const auto box = MeshBuilder().AddBox(glm::vec3(1.0f)).Build("box");
    const auto dot = TextureBuilder::SoftCircle(16, 0.5f);
    for (int i = 0; i < 20; ++i) {
        GameObject* object = GameObject::Create("box");
        // Lays the objects out five to a row: index 7 gives x = 7 % 5 - 2 = 0 and z = 7 / 5 = 1.
        object->transform().SetPosition({i % 5 - 2, 0, i / 5});
        auto& renderer = object->AddComponent<MeshRenderer>();
        renderer.SetMesh(box);
        // Each box gets a material instance of its own here, so the boxes do not collapse into a
        // single batch.
        renderer.material().SetColor({0.1f * (i % 4), 0.5f, 0.5f, 1});
        GameObject* spriteObject = GameObject::Create("sprite");
        spriteObject->transform().SetPosition({i % 5 - 2, 2, i / 5});
        spriteObject->AddComponent<SpriteRenderer>().SetSprite(dot);
    }
    auto& line = GameObject::Create("line")->AddComponent<LineRenderer>();
    const glm::vec3 points[] = {{-3, 0, 0}, {3, 0, 0}, {3, 0, 3}};
    line.SetPositions(points);
    GameObject::Create("smoke")->AddComponent<ParticleSystem>(ParticlePresets::SmokeCloud());
    GameObject::Create("sparks")->AddComponent<ParticleSystem>(ParticlePresets::ElectricSparks());

    for (int frame = 0; frame < 60; ++frame) {  // long enough for the particle counts to settle
        RunFrames(1);
        renderer().Render();
    }
    {
        // Proves that the counter works before a zero is trusted: creating an object must
        // register, otherwise the test would pass with counting broken.
        AllocationCounter counter;
        auto& late = GameObject::Create("late box")->AddComponent<MeshRenderer>();
        late.SetMesh(box);
        late.material();
        EXPECT_GT(counter.count(), 0) << "the counter sees allocations";
    }
    // One uncounted frame takes in the box just added, whose first drawing may need more room.
    RunFrames(1);
    renderer().Render();
    int allocations = 0;
    for (int frame = 0; frame < 5; ++frame) {
        RunFrames(1);
        // Starts after the simulation step, so only allocations made by Render are added up.
        AllocationCounter counter;
        renderer().Render();
        allocations += counter.count();
    }
    EXPECT_EQ(allocations, 0);
    // Guards against an empty frame, which would allocate nothing for the wrong reason.
    EXPECT_GT(renderer().stats().drawCalls, 5);
}

}  // namespace
}  // namespace rn::test
