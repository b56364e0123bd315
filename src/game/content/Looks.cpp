#include "game/content/Looks.h"

#include <functional>
#include <map>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureBuilder.h"

namespace {

glm::vec4 Rgb(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

struct LookRecipe {
    std::function<std::shared_ptr<rn::Texture>()> texture;
    glm::vec4 tint{1.0f};
    const char* shader = "Standard";
};

// Each texture covers one unit; MaterialTiling repeats it along a piece's size.
const std::map<std::string, LookRecipe, std::less<>>& Recipes() {
    using rn::TextureBuilder::Checker;
    using rn::TextureBuilder::Tiles;
    static const std::map<std::string, LookRecipe, std::less<>> recipes = {
        {"grass", {[] { return Checker(64, 64, 2, 2, Rgb(112, 176, 84), Rgb(100, 164, 76)); }}},
        {"stone", {[] { return Tiles(64, 64, 2, 2, Rgb(150, 150, 158), Rgb(110, 110, 118), 2, true); }}},
        {"deck", {[] { return Tiles(64, 64, 1, 4, Rgb(170, 124, 80), Rgb(120, 84, 52), 2, true); }}},
        {"sand", {[] { return Checker(64, 64, 4, 4, Rgb(226, 204, 150), Rgb(218, 196, 142)); }}},
        {"wood", {[] { return Tiles(64, 64, 1, 3, Rgb(150, 100, 60), Rgb(100, 66, 40), 2, false); }}},
        {"hedge", {[] { return Checker(64, 64, 4, 4, Rgb(58, 120, 60), Rgb(50, 106, 54)); }}},
        {"crate", {[] { return Tiles(64, 64, 1, 1, Rgb(196, 146, 84), Rgb(120, 82, 44), 6, false); }}},
        {"rock", {[] { return Checker(64, 64, 3, 3, Rgb(128, 126, 122), Rgb(116, 114, 110)); }}},
        {"pillar", {[] { return Tiles(64, 64, 1, 4, Rgb(200, 192, 180), Rgb(160, 152, 140), 2, false); }}},
        {"bush", {[] { return Checker(64, 64, 3, 3, Rgb(66, 138, 70), Rgb(56, 124, 62)); }}},
        {"barrelStack", {[] { return Tiles(64, 64, 1, 3, Rgb(150, 60, 40), Rgb(90, 90, 96), 4, false); }}},
        {"mat",
         {[] { return Checker(32, 32, 2, 2, Rgb(255, 236, 120), Rgb(250, 220, 90)); },
          glm::vec4(1.0f, 1.0f, 1.0f, 0.65f), "Standard/Transparent"}},
        {"water", {[] { return Checker(64, 64, 8, 8, Rgb(54, 140, 196), Rgb(48, 130, 186)); }}},
    };
    return recipes;
}

}  // namespace

std::shared_ptr<rn::Material> LookMaterial(std::string_view look) {
    static std::map<std::string, std::shared_ptr<rn::Material>, std::less<>> made;
    if (auto found = made.find(look); found != made.end()) {
        return found->second;
    }
    const auto& recipes = Recipes();
    auto recipe = recipes.find(look);
    auto material = std::make_shared<rn::Material>(
        rn::Shader::Find(recipe != recipes.end() ? recipe->second.shader : "Standard"), std::string(look));
    if (recipe != recipes.end()) {
        material->SetMainTexture(recipe->second.texture());
        material->SetColor(recipe->second.tint);
    } else {
        material->SetColor(Rgb(160, 160, 160));
    }
    made.emplace(std::string(look), material);
    return material;
}

std::shared_ptr<rn::Mesh> UnitBoxMesh() {
    static const std::shared_ptr<rn::Mesh> box = rn::MeshBuilder().AddBox(glm::vec3(1.0f)).Build("unit box");
    return box;
}
