#include "game/content/Looks.h"

#include <functional>
#include <map>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureBuilder.h"
#include "game/content/GroundArt.h"
#include "game/frame/Palette.h"

namespace {

using Palette::Rgb;

struct LookRecipe {
    // Held as a function so that building the table draws nothing; the picture is made when
    // LookMaterial calls it.
    std::function<std::shared_ptr<rn::Texture>()> texture;
    glm::vec4 tint{1.0f};
    const char* shader = "Standard";
};

// Must match the start of the table's wall keys, or WallLookMaterial will not find them.
constexpr char kWallPrefix[] = "wall/";

// Each texture covers one unit; MaterialTiling repeats it along a piece's size. A wall's look
// may have a recipe of its own under "wall/<look>": stone laid as bricks rather than as flags.
const std::map<std::string, LookRecipe, std::less<>>& Recipes() {
    using GroundArt::PlankStyle;
    using GroundArt::StoneStyle;
    using rn::TextureBuilder::Checker;
    using rn::TextureBuilder::Tiles;
    // The transparent comparator std::less<> lets find() take a string_view without building a
    // string first.
    static const std::map<std::string, LookRecipe, std::less<>> recipes = {
        {"grass", {[] { return GroundArt::Grass(Rgb(128, 194, 90), Rgb(106, 172, 76)); }}},
        {"stone", {[] {
             return GroundArt::Stones(StoneStyle{.stone = Rgb(170, 170, 178), .grout = Rgb(104, 104, 114)});
         }}},
        {"wall/stone", {[] {
             return GroundArt::Stones(StoneStyle{.across = 2,
                                                 .down = 4,
                                                 .stone = Rgb(184, 176, 164),
                                                 .grout = Rgb(118, 112, 104),
                                                 .variation = 0.1f});
         }}},
        {"deck", {[] {
             return GroundArt::Planks(
                 PlankStyle{.planks = 4, .wood = Rgb(196, 146, 96), .gap = Rgb(96, 64, 40)});
         }}},
        {"sand", {[] { return GroundArt::Blotches(Rgb(236, 216, 164), Rgb(220, 198, 144), 8); }}},
        {"wood", {[] {
             return GroundArt::Planks(PlankStyle{
                 .planks = 3, .wood = Rgb(150, 100, 62), .gap = Rgb(78, 50, 32), .variation = 0.18f});
         }}},
        {"hedge", {[] { return GroundArt::Blotches(Rgb(76, 146, 72), Rgb(46, 102, 52), 8); }}},
        {"crate", {[] { return GroundArt::Crate(Rgb(212, 164, 98), Rgb(150, 100, 56)); }}},
        {"rock", {[] { return GroundArt::Blotches(Rgb(146, 144, 140), Rgb(110, 108, 106), 16); }}},
        {"pillar", {[] { return Tiles(64, 64, 1, 4, Rgb(200, 192, 180), Rgb(160, 152, 140), 2, false); }}},
        {"bush", {[] { return GroundArt::Blotches(Rgb(88, 164, 80), Rgb(54, 120, 58), 8); }}},
        {"barrelStack", {[] { return Tiles(64, 64, 1, 3, Rgb(150, 60, 40), Rgb(90, 90, 96), 4, false); }}},
        {"mat",
         {[] { return Checker(32, 32, 2, 2, Rgb(255, 236, 120), Rgb(250, 220, 90)); },
          glm::vec4(1.0f, 1.0f, 1.0f, 0.65f), "Standard/Transparent"}},
        {"water", {[] { return GroundArt::Water(Rgb(50, 132, 192), Rgb(150, 210, 238)); }}},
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
    // An unknown name still gets a material of its own under that name, so two unknown names give
    // two separate greys.
    auto material = std::make_shared<rn::Material>(
        rn::Shader::Find(recipe != recipes.end() ? recipe->second.shader : "Standard"), std::string(look));
    if (recipe != recipes.end()) {
        material->SetMainTexture(recipe->second.texture());
        material->SetColor(recipe->second.tint);
    } else {
        material->SetColor(Rgb(160, 160, 160));
    }
    // The key is copied into a string because the view may not outlive the call.
    made.emplace(std::string(look), material);
    return material;
}

std::shared_ptr<rn::Material> WallLookMaterial(std::string_view look) {
    // The table is checked before asking: "stone" finds "wall/stone", while "wood" has no wall
    // entry and shares the plain "wood" material. Asking LookMaterial for "wall/wood" directly
    // would give grey.
    const std::string wall = kWallPrefix + std::string(look);
    return Recipes().count(wall) ? LookMaterial(wall) : LookMaterial(look);
}

std::shared_ptr<rn::Material> GroundLookMaterial(std::string_view look) {
    static std::map<std::string, std::shared_ptr<rn::Material>, std::less<>> made;
    if (auto found = made.find(look); found != made.end()) {
        return found->second;
    }
    // The test below compares shader addresses. "mat" uses "Standard/Transparent", so it fails the
    // test and the shared material itself is returned and cached.
    std::shared_ptr<rn::Material> material = LookMaterial(look);
    // A see-through look keeps its own shader: zones mark solid ground only.
    if (&material->shader() == &rn::Shader::Standard()) {
        // Copied before the shader changes, since the original also serves pieces that are not
        // ground.
        material = std::make_shared<rn::Material>(*material);
        material->SetShader(rn::Shader::Find("Standard/Ground"));
    }
    made.emplace(std::string(look), material);
    return material;
}

std::shared_ptr<rn::Mesh> UnitBoxMesh() {
    static const std::shared_ptr<rn::Mesh> box = rn::MeshBuilder().AddBox(glm::vec3(1.0f)).Build("unit box");
    return box;
}
