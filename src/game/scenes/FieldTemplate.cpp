/*
 * Builds a level's whole field as one object tree from its parsed data. FieldTemplate returns a
 * closure that owns the data; running it makes the pieces one kind after another, then a root with
 * the environment and navigation components, and finally hangs the pieces under that root. The
 * order matters in places: generators look up their ground by index, and prompts take the guards
 * collected for their lesson. Generators are only set up here, and LoadField runs them once the
 * field exists.
 */
#include "game/scenes/FieldTemplate.h"

#include <memory>

#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/content/Looks.h"
#include "game/hud/PromptContainer.h"
#include "game/level/LevelEnvironmentManager.h"
#include "game/level/LevelGenerator.h"
#include "game/level/MaterialTiling.h"
#include "game/level/NavMeshBuilder.h"
#include "game/level/WaterDrift.h"
#include "game/frame/GameLayers.h"
#include "game/scenes/GuardTemplate.h"
#include "game/scenes/LampTemplates.h"
#include "game/scenes/PromptTemplate.h"
#include "game/scenes/PropTemplates.h"
#include "game/scenes/SearchlightTemplate.h"
#include "game/scenes/TrapTemplates.h"

namespace {

constexpr float kWaterSize = 160.0f;

enum class Solid { Yes, No };

// Makes one box of the field from the shared unit mesh, so the piece's size goes into the
// transform's scale. Without a `material` the box wears the one for its look. Callers that need
// the collider afterwards, as the training spots do, must leave `solid` at Yes.
rn::GameObject* MakeBox(const char* name, const BoxPiece& piece, int layer, bool tiled,
                        Solid solid = Solid::Yes, std::shared_ptr<rn::Material> material = nullptr) {
    rn::GameObject* object = rn::GameObject::Create(name);
    object->SetLayer(layer);
    rn::Transform& transform = object->transform();
    transform.SetPosition(piece.position);
    transform.SetEulerAngles({0.0f, piece.rotation, 0.0f});
    transform.SetLocalScale(piece.size);
    auto& renderer = object->AddComponent<rn::MeshRenderer>();
    renderer.SetMesh(UnitBoxMesh());
    renderer.SetSharedMaterial(material ? std::move(material) : LookMaterial(piece.look));
    if (solid == Solid::Yes) {
        object->AddComponent<rn::BoxCollider>();
    }
    if (tiled) {
        object->AddComponent<MaterialTiling>();
    }
    return object;
}

std::shared_ptr<rn::Texture> ColorMap(const GeneratorSetup& setup) {
    auto map = std::make_shared<rn::Texture>("color map", setup.width, setup.height);
    for (int j = 0; j < setup.height; ++j) {
        for (int i = 0; i < setup.width; ++i) {
            // The grey values are stored row by row: in a map 4 wide, pixel (1, 2) reads index 2 *
            // 4 + 1 = 9. The list must therefore hold at least width * height values.
            const float grey = setup.grey[static_cast<std::size_t>(j) * setup.width + i];
            map->SetPixel(i, j, {grey, grey, grey, 1.0f});
        }
    }
    return map;
}

void AddGenerator(const GeneratorSetup& setup, rn::GameObject& ground) {
    auto& generator =
        rn::GameObject::Create("Generator", &ground.transform())->AddComponent<LevelGenerator>();
    // The generator is a child of the ground it fills, so it reaches the root along with that
    // ground and is not listed among the pieces.
    generator.ground = &ground;
    generator.threshold = setup.threshold;
    generator.offset = setup.offset;
    generator.colorMap = ColorMap(setup);
    // The look is copied into the closure because generation happens after the template has run,
    // when the level data behind `setup` may already be gone.
    const std::string look = setup.objectLook;
    generator.objectTemplate = [look] {
        // Cells sit at their lower corners; the clutter stands half a unit in and on the ground.
        BoxPiece piece{{0.5f, 0.5f, 0.5f}, {0.8f, 1.0f, 0.8f}, 0.0f, look};
        return MakeBox("Clutter", piece, Layer::Obstacle, false);
    };
}

// The sea is scenery: nothing stands on it or bumps into it. Its ripples drift slowly.
rn::GameObject* MakeWater() {
    // Centred at -1.2 and one unit high, the sea has its surface at -0.7.
    BoxPiece sea{{0.0f, -1.2f, 0.0f}, {kWaterSize, 1.0f, kWaterSize}, 0.0f, "water"};
    rn::GameObject* water = MakeBox("Sea", sea, Layer::Default, false, Solid::No);
    water->AddComponent<WaterDrift>();
    return water;
}

}  // namespace

rn::Template FieldTemplate(LevelData level) {
    // The data is shared and constant, so copies of the template use one level and running it
    // again starts from the same values.
    auto data = std::make_shared<const LevelData>(std::move(level));
    return [data]() -> rn::GameObject* {
        const LevelData& level = *data;
        // Pieces come first so their colliders are enabled when the root builds the navigation
        // mesh in its Awake; the root then takes them as children.
        std::vector<rn::GameObject*> pieces;
        std::vector<rn::GameObject*> grounds;
        for (const BoxPiece& piece : level.ground) {
            rn::GameObject* ground =
                MakeBox("Ground", piece, Layer::Ground, true, Solid::Yes, GroundLookMaterial(piece.look));
            ground->SetTag(Tag::Ground);
            // Grounds are also kept in a list of their own, in file order, because a generator
            // names its ground by position in that list.
            grounds.push_back(ground);
            pieces.push_back(ground);
        }
        for (const BoxPiece& piece : level.walls) {
            pieces.push_back(
                MakeBox("Wall", piece, Layer::Reflect, true, Solid::Yes, WallLookMaterial(piece.look)));
        }
        for (const BoxPiece& piece : level.obstacles) {
            pieces.push_back(MakeBox("Obstacle", piece, Layer::Obstacle, false));
        }
        for (const BoxPiece& piece : level.trainingSpots) {
            rn::GameObject* spot = MakeBox("TrainingSpot", piece, Layer::Train, false);
            // As a trigger the spot reports what enters it without standing in the way.
            spot->GetComponent<rn::BoxCollider>()->SetTrigger(true);
            pieces.push_back(spot);
        }
        // A lesson's guards wait off the field until their lesson starts.
        std::vector<std::vector<rn::GameObject*>> lessonGuards(kTrainingLessonCount);
        for (const GuardSetup& setup : level.guards) {
            rn::GameObject* guard = MakeGuard(setup);
            // A negative lesson marks an ordinary guard, active from the start. Any other value
            // indexes `lessonGuards`, so it must be below kTrainingLessonCount.
            if (setup.lesson >= 0) {
                guard->SetActive(false);
                lessonGuards[static_cast<std::size_t>(setup.lesson)].push_back(guard);
            }
            // Waiting guards join the pieces too, so they belong to the field even while inactive.
            pieces.push_back(guard);
        }
        for (const PromptSpot& spot : level.prompts) {
            // This has to follow the guards' loop, or the lists handed to the prompts would still
            // be empty. The prompt's number doubles as the lesson's index.
            pieces.push_back(MakePrompt(spot, lessonGuards[static_cast<std::size_t>(spot.prompt)]));
        }
        for (const TrapSetup& setup : level.traps) {
            // MakeTrap may return null, and such a trap is left out, so that no null pointer
            // reaches the parenting loop at the end.
            if (rn::GameObject* trap = MakeTrap(setup)) {
                pieces.push_back(trap);
            }
        }
        for (const PointSetup& point : level.treasure) {
            pieces.push_back(MakeTreasure(point));
        }
        for (const BoxPiece& piece : level.terminators) {
            pieces.push_back(MakeTerminator(piece));
        }
        for (const PropSetup& prop : level.props) {
            // The template is made and run on the spot; the call's second pair of parentheses
            // creates the object.
            pieces.push_back(PropTemplate(prop)());
        }
        for (const SearchlightSetup& searchlight : level.searchlights) {
            pieces.push_back(SearchlightTemplate(searchlight)());
        }
        for (const PointSetup& lantern : level.lanterns) {
            pieces.push_back(LanternTemplate(lantern.position)());
        }
        for (const PointSetup& emitter : level.spotEmitters) {
            pieces.push_back(SpotEmitterTemplate(emitter.position)());
        }
        for (const GeneratorSetup& setup : level.generators) {
            // `setup.ground` is used without a range check and must name one of the level's ground
            // pieces.
            AddGenerator(setup, *grounds[setup.ground]);
        }
        const bool sea =
            level.environment == EnvironmentTipe::SeaDay || level.environment == EnvironmentTipe::SeaNight;
        if (sea) {
            pieces.push_back(MakeWater());
        }

        rn::GameObject* root = rn::GameObject::Create("GameField");
        auto& environment = root->AddComponent<LevelEnvironmentManager>();
        environment.environmentTipe = level.environment;
        environment.startFieldOfView = level.fieldOfView;
        // A level without prompts leaves the container unset.
        if (!level.prompts.empty()) {
            environment.promptContainer = ShippedPromptContainer();
        }
        // Only the ground layer is walkable, which keeps the tops of walls and obstacles out of
        // the mesh. The mask is set before the builder is added, so it is in place whenever the
        // builder wakes.
        root->AddComponent<rn::NavMeshSurface>().walkableLayerMask = Mask::Ground;
        root->AddComponent<NavMeshBuilder>();
        // The root is the only handle callers get: LoadField searches its children for generators,
        // so a piece left out of this loop would not be part of the field.
        for (rn::GameObject* piece : pieces) {
            piece->transform().SetParent(&root->transform(), true);
        }
        return root;
    };
}
