#include <gmock/gmock.h>

#include <stb_image.h>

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
#include "engine/render/SpriteRenderer.h"

namespace rn::test {
namespace {

using SceneImage = OffscreenRender;

// Within two steps of 255: the rounding of float colours on the GPU.
MATCHER_P(NearColor, expected, "") {
    const glm::ivec4 difference = glm::abs(arg - expected);
    return difference.x <= 2 && difference.y <= 2 && difference.z <= 2;
}

glm::ivec4 Bytes(const glm::vec3& color) {
    return glm::ivec4(glm::round(glm::clamp(color, 0.0f, 1.0f) * 255.0f), 255);
}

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
    ASSERT_TRUE(WritePng(folder / "scene.png", picture.width, picture.height, picture.rgba));
    int width = 0, height = 0, channels = 0;
    stbi_uc* loaded = stbi_load((folder / "scene.png").c_str(), &width, &height, &channels, 4);
    ASSERT_NE(loaded, nullptr);
    const Picture png{width, height, std::vector<std::uint8_t>(loaded, loaded + width * height * 4)};
    stbi_image_free(loaded);

    auto at = [&](const glm::vec3& world) { return png.At(glm::vec2(camera.WorldToScreenPoint(world))); };
    // Ambient 0.2 plus the sun at full strength on a face turned to it.
    EXPECT_THAT(at({-3, 0, -1}), NearColor(Bytes(boxColor * 0.7f)));
    EXPECT_THAT(at({1, 0, 0}), NearColor(Bytes({0, 1, 0})));
    EXPECT_THAT(at({3.5f, 0, 0}), NearColor(Bytes({1, 0, 1})));
    EXPECT_THAT(png.At(2, 2), NearColor(Bytes({0.1f, 0.2f, 0.3f})));
    EXPECT_THAT(at({1, 3.5f, 0}), NearColor(Bytes({0.1f, 0.2f, 0.3f}))) << "the line stops at its last point";
}

}  // namespace
}  // namespace rn::test
