#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

namespace camera_test {

// A headless game in a scene of the given name, and stand-in characters to dress.
class PresentationFixture : public rn::test::GameFixture {
public:
    void SetUp() override {
        GameFixture::SetUp();
        EnterScene("GameScene");
    }

    static void EnterScene(const std::string& name) {
        rn::SceneManager::AddScene(name, [](rn::Scene&) {});
        rn::SceneManager::LoadScene(name);
        RunFrames(1);
    }

    // A body and a face material, as the character models have them.
    static std::vector<std::shared_ptr<rn::Material>> CharacterMaterials() {
        return {std::make_shared<rn::Material>(&rn::Shader::Standard(), "body"),
                std::make_shared<rn::Material>(&rn::Shader::Standard(), "face")};
    }

    // A character whose look is a "Body" child; `dress` adds the components under test.
    static rn::GameObject* MakeCharacter(
        const std::function<void(rn::GameObject&, rn::SkinnedMeshRenderer&)>& dress) {
        return rn::Instantiate([dress] {
            rn::GameObject* character = rn::GameObject::Create("Character");
            auto& look = rn::GameObject::Create("Body", &character->transform())
                             ->AddComponent<rn::SkinnedMeshRenderer>();
            look.SetSharedMaterials(CharacterMaterials());
            dress(*character, look);
            return character;
        });
    }

    static const rn::Texture* FaceOn(rn::Renderer& renderer) {
        return renderer.materials().at(1)->mainTexture().get();
    }
};

}  // namespace camera_test
