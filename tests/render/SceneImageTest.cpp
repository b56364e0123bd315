/*
 * Draws small scenes into the offscreen window and compares single pixels with colours worked out
 * by hand. A test builds its objects, calls RenderPicture, and finds the pixel for a world point
 * through the same camera's WorldToScreenPoint, so drawing and projection have to agree. The
 * scenes cover lighting, several materials on a mesh, tiling, blending, the order of cameras,
 * textured lines and the brighter rim of a ball. Changes to a scene show only in a picture taken
 * after them.
 */
#include <gmock/gmock.h>

#include <stb_image.h>

#include <glm/gtc/matrix_transform.hpp>

#include "OffscreenRender.h"
#include "TempFolder.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Png.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureBuilder.h"

namespace rn::test {
namespace {

using SceneImage = OffscreenRender;

TEST_F(SceneImage, LitBoxLineAndSpriteLandInThePngWithTheirColours) {
    rn::Camera& camera = MakeCamera({0, 0, -10}, {0.1f, 0.2f, 0.3f, 1});
    GameObject* sun = GameObject::Create("sun");
    Light& light = sun->AddComponent<Light>();
    light.SetColor(glm::vec3(1.0f));
    light.SetIntensity(0.5f);  // shines along +z, straight onto the faces the camera sees

    const glm::vec3 boxColor(0.8f, 0.4f, 0.2f);
    GameObject* box = GameObject::Create("box");
    box->transform().SetPosition({-3, 0, 0});
    auto& boxRenderer = box->AddComponent<MeshRenderer>();
    boxRenderer.SetMesh(MeshBuilder().AddBox(glm::vec3(2.0f)).Build("box"));
    boxRenderer.SetSharedMaterial(std::make_shared<Material>(Shader::Find("Standard")));
    boxRenderer.material().SetColor(glm::vec4(boxColor, 1));

    GameObject* lineObject = GameObject::Create("line");
    auto& line = lineObject->AddComponent<LineRenderer>();
    const glm::vec3 linePoints[] = {{1, -3, 0}, {1, 3, 0}};
    line.SetPositions(linePoints);
    line.SetStartWidth(0.6f);
    line.SetEndWidth(0.6f);
    line.SetStartColor({0, 1, 0, 1});
    line.SetEndColor({0, 1, 0, 1});

    GameObject* spriteObject = GameObject::Create("sprite");
    spriteObject->transform().SetPosition({3.5f, 0, 0});
    auto& sprite = spriteObject->AddComponent<SpriteRenderer>();
    sprite.SetColor({1, 0, 1, 1});
    sprite.SetSize(glm::vec2(1.5f));

    const Picture picture = RenderPicture();
    TempFolder folder;
    std::string error;
    ASSERT_TRUE(WritePng(folder / "scene.png", picture.width, picture.height, picture.rgba, error)) << error;
    int width = 0, height = 0, channels = 0;
    // Asking for 4 channels makes stb_image return RGBA whatever the file holds, which the size
    // width * height * 4 below depends on; channels receives the file's own count.
    stbi_uc* loaded = stbi_load((folder / "scene.png").c_str(), &width, &height, &channels, 4);
    ASSERT_NE(loaded, nullptr);
    // The vector takes its own copy of the pixels, so the loaded buffer can be freed right after.
    // Rows run from the top, as Picture expects.
    const Picture png{width, height, std::vector<std::uint8_t>(loaded, loaded + width * height * 4)};
    stbi_image_free(loaded);

    auto at = [&](const glm::vec3& world) { return png.At(glm::vec2(camera.WorldToScreenPoint(world))); };
    // Ambient 0.2 plus the sun at full strength on a face turned to it.
    EXPECT_THAT(at({-3, 0, -1}), NearColor(Bytes(boxColor * 0.7f)));
    // The line and the sprite keep their exact colours with the sun on: light does not touch them.
    // The box shows 0.7 of its own, (0.56, 0.28, 0.14).
    EXPECT_THAT(at({1, 0, 0}), NearColor(Bytes({0, 1, 0})));
    EXPECT_THAT(at({3.5f, 0, 0}), NearColor(Bytes({1, 0, 1})));
    EXPECT_THAT(png.At(2, 2), NearColor(Bytes({0.1f, 0.2f, 0.3f})));
    EXPECT_THAT(at({1, 3.5f, 0}), NearColor(Bytes({0.1f, 0.2f, 0.3f}))) << "the line stops at its last point";
}

// Makes a new material on each call, so setting a colour on one result leaves the others alone.
std::shared_ptr<Material> Unlit(const glm::vec3& color) {
    auto material = std::make_shared<Material>(Shader::Find("Unlit/Color"));
    material->SetColor(glm::vec4(color, 1));
    return material;
}

TEST_F(SceneImage, TwoMaterialsOfOneMeshKeepTheirOwnColours) {
    rn::Camera& camera = MakeCamera({0, 0, -10}, {0, 0, 0, 1});
    MeshBuilder builder;
    builder.SetPlacement(glm::translate(glm::mat4(1.0f), {-1, 0, 0})).AddBox(glm::vec3(1.5f));
    // The new placement replaces the earlier one instead of adding to it: this box is centred on x
    // = 1, not 0. Its triangles go to sub-mesh 1, which is drawn with the second material of the
    // list.
    builder.SetSubMesh(1).SetPlacement(glm::translate(glm::mat4(1.0f), {1, 0, 0})).AddBox(glm::vec3(1.5f));
    const auto mesh = builder.Build("two parts");
    const auto red = Unlit({1, 0, 0}), green = Unlit({0, 1, 0});
    MeshRenderer* renderers[2];
    for (int i = 0; i < 2; ++i) {
        GameObject* object = GameObject::Create("character");
        object->transform().SetPosition({0, i == 0 ? 2.0f : -2.0f, 0});
        renderers[i] = &object->AddComponent<MeshRenderer>();
        renderers[i]->SetMesh(mesh);
        renderers[i]->SetSharedMaterials({red, green});
    }
    // Both renderers were given the same two materials. Asking for materials() gives this renderer
    // its own, so blue must not reach the green part of the first one.
    renderers[1]->materials()[1]->SetColor({0, 0, 1, 1});

    const Picture picture = RenderPicture();
    auto at = [&](const glm::vec3& world) { return picture.At(glm::vec2(camera.WorldToScreenPoint(world))); };
    // The boxes are 1.5 deep, so their front faces lie at z = -0.75.
    EXPECT_THAT(at({-1, 2, -0.75f}), NearColor(Bytes({1, 0, 0})));
    EXPECT_THAT(at({1, 2, -0.75f}), NearColor(Bytes({0, 1, 0})));
    EXPECT_THAT(at({-1, -2, -0.75f}), NearColor(Bytes({1, 0, 0})));
    EXPECT_THAT(at({1, -2, -0.75f}), NearColor(Bytes({0, 0, 1})))
        << "only the second renderer's face slot changed";
}

// Counts runs of one colour along a row or column of the picture between two screen points.
int CountColourRuns(const Picture& picture, glm::vec2 from, glm::vec2 to) {
    // Takes about one sample per pixel. The points must be at least one pixel apart, because steps
    // is the divisor below.
    const int steps = static_cast<int>(glm::distance(from, to));
    int runs = 0;
    // No pixel has this value, so the first sample opens the first run.
    glm::ivec4 last(-1);
    for (int i = 0; i <= steps; ++i) {
        const glm::ivec4 color = picture.At(glm::mix(from, to, static_cast<float>(i) / steps));
        // Compares exactly, so this suits pictures of flat colours; a gradient would count as a
        // run at nearly each step.
        if (color != last) {
            ++runs;
            last = color;
        }
    }
    return runs;
}

TEST_F(SceneImage, TilingRepeatsACheckerThreeByFive) {
    rn::Camera& camera = MakeCamera({0, 12, 0}, {0, 0, 0, 1});
    camera.transform().SetRotation(LookRotation({0, -1, 0}, {0, 0, 1}));  // x right, z up on screen
    GameObject* floor = GameObject::Create("floor");
    auto& renderer = floor->AddComponent<MeshRenderer>();
    // The floor covers x from -3 to 3 and z from -5 to 5. Tiled 3 by 5, each repeat is 2 by 2
    // units and each checker cell 1 by 1.
    renderer.SetMesh(MeshBuilder().AddPlane(6, 10).Build("floor"));
    auto material = Unlit({1, 1, 1});
    material->SetMainTexture(TextureBuilder::Checker(2, 2, 2, 2, {1, 1, 1, 1}, {0.2f, 0.2f, 0.2f, 1}));
    material->SetVector("_Tiling", {3, 5, 0, 0});
    renderer.SetSharedMaterial(material);

    const Picture picture = RenderPicture();
    auto screen = [&](float x, float z) { return glm::vec2(camera.WorldToScreenPoint({x, 0, z})); };
    // Inset a little from the edges so the floor's own border is not counted.
    EXPECT_EQ(CountColourRuns(picture, screen(-2.9f, 0.5f), screen(2.9f, 0.5f)), 6) << "3 repeats of 2 cells";
    EXPECT_EQ(CountColourRuns(picture, screen(0.5f, -4.9f), screen(0.5f, 4.9f)), 10)
        << "5 repeats of 2 cells";
    EXPECT_THAT(picture.At(screen(-2.5f, -4.5f)), NearColor(Bytes({1, 1, 1})))
        << "the first cell at the corner";
    // One cell further along x, from -2 to -1, where the checker has switched to its dark colour.
    EXPECT_THAT(picture.At(screen(-1.5f, -4.5f)), NearColor(Bytes({0.2f, 0.2f, 0.2f})));
}

TEST_F(SceneImage, HalfTransparentSpritesBlendBackToFront) {
    rn::Camera& camera = MakeCamera({0, 0, -10}, {0, 0, 0, 1});
    // The near sprite is made first, so drawing in creation order would put blue on top and give
    // (0.25, 0, 0.5). Sorted by distance, blue over black gives 0.5 blue, and red over that gives
    // (0.5, 0, 0.25).
    for (const auto& [z, color] :
         {std::pair{0.0f, glm::vec3(1, 0, 0)}, std::pair{4.0f, glm::vec3(0, 0, 1)}}) {
        GameObject* object = GameObject::Create("sprite");
        object->transform().SetPosition({0, 0, z});
        auto& sprite = object->AddComponent<SpriteRenderer>();
        sprite.SetColor(glm::vec4(color, 0.5f));
        sprite.SetSize(glm::vec2(4.0f));
    }
    const Picture picture = RenderPicture();
    // The near red one over the far blue one over black, whatever order they were made in.
    EXPECT_THAT(picture.At(glm::vec2(camera.WorldToScreenPoint({0, 0, 0}))),
                NearColor(Bytes({0.5f, 0, 0.25f})));
}

TEST_F(SceneImage, CamerasDrawInDepthOrderAndOnlyTheLayersTheyCull) {
    MakeCamera({0, 0, -10}, {1, 0, 0, 1});
    GameObject* endObject = GameObject::Create("end camera");
    endObject->transform().SetPosition({0, 0, -10});
    rn::Camera& end = endObject->AddComponent<rn::Camera>();
    end.SetBackgroundColor({0, 0, 1, 1});
    end.SetDepth(1.0f);
    // Every layer bit except 5, the layer the prop is put on below.
    end.SetCullingMask(~(1u << 5));
    GameObject* prop = GameObject::Create("prop");
    prop->SetLayer(5);
    auto& renderer = prop->AddComponent<MeshRenderer>();
    renderer.SetMesh(MeshBuilder().AddBox(glm::vec3(3.0f)).Build("prop"));
    renderer.SetSharedMaterial(Unlit({0, 1, 0}));

    const glm::vec2 middle(kWidth / 2, kHeight / 2);
    EXPECT_THAT(RenderPicture().At(middle), NearColor(Bytes({0, 0, 1})))
        << "the later camera clears over the first and leaves layer 5 out";
    // Keeps the first camera's colours, so its green prop shows in the middle and its red
    // background in the corner. The second camera still does not draw the prop itself.
    end.SetClearFlags(CameraClearFlags::Depth);
    EXPECT_THAT(RenderPicture().At(middle), NearColor(Bytes({0, 1, 0})))
        << "only depth cleared: the first shows";
    EXPECT_THAT(RenderPicture().At(2, 2), NearColor(Bytes({1, 0, 0})));
    end.SetEnabled(false);
    // Back to the setting that would paint the corner blue, so red there proves that a disabled
    // camera does not even clear.
    end.SetClearFlags(CameraClearFlags::SolidColor);
    EXPECT_THAT(RenderPicture().At(2, 2), NearColor(Bytes({1, 0, 0})));
}

TEST_F(SceneImage, SwitchedOffLightsLeaveTheAmbientAndEmissionShinesWithoutLight) {
    rn::Camera& camera = MakeCamera({0, 0, -10}, {0, 0, 0, 1});
    GameObject* sun = GameObject::Create("sun");
    Light& sunLight = sun->AddComponent<Light>();
    sunLight.SetColor(glm::vec3(1.0f));
    sunLight.SetIntensity(0.5f);
    GameObject* lantern = GameObject::Create("lantern");
    lantern->transform().SetPosition({-2, 0, -2});
    Light& lanternLight = lantern->AddComponent<Light>();
    lanternLight.SetType(LightType::Point);
    lanternLight.SetColor({1, 0.5f, 0});
    lanternLight.SetRange(4.0f);
    // Starts switched off, so the first checks see the sun and the ambient light alone.
    lantern->SetActive(false);

    auto addBox = [](const glm::vec3& position, const glm::vec4& emission) {
        GameObject* object = GameObject::Create("box");
        object->transform().SetPosition(position);
        auto& renderer = object->AddComponent<MeshRenderer>();
        renderer.SetMesh(MeshBuilder().AddBox(glm::vec3(2.0f)).Build("box"));
        // No material was set on this renderer; material() still supplies one, and it answers to
        // light and emission.
        renderer.material().SetColor({0.5f, 0.5f, 0.5f, 1});
        renderer.material().SetColor("_EmissionColor", emission);
    };
    addBox({-2, 0, 0}, {0, 0, 0, 1});
    addBox({2, 0, 0}, {0, 0.5f, 0, 1});
    // Each call draws a new frame, so the checks follow the lights as they are switched between
    // calls.
    auto left = [&] { return RenderPicture().At(glm::vec2(camera.WorldToScreenPoint({-2, 0, -1}))); };
    auto right = [&] { return RenderPicture().At(glm::vec2(camera.WorldToScreenPoint({2, 0, -1}))); };

    EXPECT_THAT(left(), NearColor(Bytes(glm::vec3(0.5f * 0.7f))));
    sun->SetActive(false);
    EXPECT_THAT(left(), NearColor(Bytes(glm::vec3(0.5f * 0.2f)))) << "night: ambient only";
    // Ambient light gives 0.5 * 0.2 = 0.1 in each channel, and the emission adds 0.5 to green
    // alone, making 0.6.
    EXPECT_THAT(right(), NearColor(Bytes({0.1f, 0.6f, 0.1f}))) << "emission adds on top of the light";
    lantern->SetActive(true);
    // The lantern hangs one unit in front of the face: distance 1 of range 4.
    const float fade = std::pow(1.0f - 1.0f / 16.0f, 2.0f);
    // The fade is (1 - 1/16) squared, about 0.879, where 1/16 is the square of distance over
    // range. With the sun still off the face gets about (0.54, 0.32, 0.1). The lantern's intensity
    // is never set, and the sum counts it as 1.
    EXPECT_THAT(left(), NearColor(Bytes(0.5f * (glm::vec3(0.2f) + glm::vec3(1, 0.5f, 0) * fade))));
    // Disabling the component must darken the face just as deactivating the whole object does.
    lanternLight.SetEnabled(false);
    EXPECT_THAT(left(), NearColor(Bytes(glm::vec3(0.5f * 0.2f))));
}

TEST_F(SceneImage, LinesAreTexturedTintedAndClosedIntoLoops) {
    rn::Camera& camera = MakeCamera({0, 0, -10}, {0, 0, 0, 1});
    auto halves = std::make_shared<Texture>("halves", 2, 1);
    halves->SetPixel(0, 0, {1, 1, 1, 1});
    // Times the yellow tint below, this cyan texel turns green and the white one yellow, so the
    // colour tells which half of the texture was drawn.
    halves->SetPixel(1, 0, {0, 1, 1, 1});
    // Keeps a hard edge between the two texels instead of a blend along the line.
    halves->SetFilterMode(FilterMode::Point);
    GameObject* object = GameObject::Create("trail");
    auto& line = object->AddComponent<LineRenderer>();
    line.SetMaterial(std::make_shared<Material>(Shader::Find("Sprites/Default")));
    line.material().SetMainTexture(halves);
    line.material().SetColor({1, 1, 0, 1});
    const glm::vec3 points[] = {{-4, -3, 0}, {4, -3, 0}, {0, 3, 0}};
    line.SetPositions(points);
    line.SetStartWidth(0.5f);
    line.SetEndWidth(0.5f);
    auto at = [&](const Picture& picture, const glm::vec3& world) {
        return picture.At(glm::vec2(camera.WorldToScreenPoint(world)));
    };

    const Picture open = RenderPicture();
    EXPECT_THAT(at(open, {-2, -3, 0}), NearColor(Bytes({1, 1, 0}))) << "first half of the texture, tinted";
    // The open line is 8 + 7.21 = 15.21 units long. This point lies 12.33 along it, at u = 0.81,
    // well inside the second half.
    EXPECT_THAT(at(open, {1.6f, 0.6f, 0}), NearColor(Bytes({0, 1, 0}))) << "second half, tinted";
    EXPECT_THAT(at(open, {-2, 0, 0}), NearColor(Bytes({0, 0, 0}))) << "not closed yet";
    line.SetLoop(true);
    // Halfway along the closing side from (0, 3) to (-4, -3). The loop measures 22.42 in all, so u
    // is 0.84 here, green again.
    EXPECT_THAT(at(RenderPicture(), {-2, 0, 0}), NearColor(Bytes({0, 1, 0})));
}

TEST_F(SceneImage, SidesSeenEdgeOnCatchMoreSkyLightSoUnlitFiguresKeepAnOutline) {
    rn::Camera& camera = MakeCamera({0, 0, -12}, {0, 0, 0, 1});
    // No light is added to this scene, and with sky and ground equal the direction of a surface
    // cannot change its ambient share. What brightens the sides has to come from the angle of
    // view.
    RenderSettings::ambientSkyColor = glm::vec3(0.4f);  // the ambient alone, the same from all round
    RenderSettings::ambientGroundColor = glm::vec3(0.4f);
    GameObject* ball = GameObject::Create("ball");
    auto& renderer = ball->AddComponent<MeshRenderer>();
    renderer.SetMesh(MeshBuilder().AddSphere(3.0f, 64, 32).Build("ball"));
    renderer.SetSharedMaterial(std::make_shared<Material>(Shader::Find("Standard")));

    const Picture picture = RenderPicture();
    auto at = [&](float x) {
        // The point of the ball facing the camera at height 0. Seen from 12 units away the outline
        // lies near x = 2.9, so the 2.6 used below is still on the visible side.
        const glm::vec3 onBall{x, 0.0f, -std::sqrt(9.0f - x * x)};
        return picture.At(glm::vec2(camera.WorldToScreenPoint(onBall)));
    };
    const glm::ivec4 middle = at(0.0f);
    EXPECT_THAT(middle, NearColor(Bytes(glm::vec3(0.4f)))) << "face on: the ambient alone";
    for (const float side : {-1.0f, 1.0f}) {
        EXPECT_GT(at(side * 2.6f).x, at(side * 1.5f).x) << "side " << side;
        // Ten steps of 255 is well past the two that NearColor allows for rounding.
        EXPECT_GT(at(side * 2.6f).x, middle.x + 10) << "side " << side;
    }
}

}  // namespace
}  // namespace rn::test
