/*
 * Builds fields from small level files in a temporary folder and checks the steps from a file to
 * objects in the scene: which file is chosen, what the installer makes of it, and how
 * surroundings, bounds, tiling and map objects turn out. MakeInstaller puts the wanted level into
 * the shared record and creates an installer with its references set; tests then read the scene or
 * listen to events. Listeners connect before the step that raises the event and disconnect before
 * they go out of scope, as the events outlive them. The level record, training flag and file
 * override are shared state too, so they are set before the installer is made.
 */
#include <gmock/gmock.h>

#include "GameFixture.h"
#include "LogCapture.h"
#include "TempFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "game/level/LevelFileOverride.h"
#include "game/content/Looks.h"
#include "game/frame/EventConnections.h"
#include "game/frame/EventSender.h"
#include "game/level/Bounds.h"
#include "game/scenes/GameFieldInstaller.h"
#include "game/level/LevelGenerator.h"
#include "game/level/MaterialTiling.h"
#include "game/frame/GameLayers.h"
#include "game/scenes/GameScene.h"

namespace {

using rn::test::WriteFile;

// A printf format whose two %s take the title and the environment, so a literal percent sign added
// here would have to be doubled. The ground is 1 high and centred at -0.5, which puts its top at
// 0, where the guard stands.
constexpr const char* kField = R"({"title": "%s", "environment": "%s",
  "ground": [{"position": [0, -0.5, 0], "size": [10, 1, 10]}],
  "walls": [{"position": [0, 1, 5], "size": [10, 2, 0.5]}],
  "guards": [{"position": [2, 0, 2]}]})";

std::string FieldText(const char* title, const char* environment) {
    // A longer result would be cut off at 511 characters without notice and no longer be valid
    // JSON, so the buffer has to grow with the template.
    char text[512];
    std::snprintf(text, sizeof text, kField, title, environment);
    return text;
}

class Field : public rn::test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Each file has an environment of its own, which lets a test tell from the light or from
        // the event which one was read.
        WriteFile(folder_ / "first.json", FieldText("first", "Day"));
        WriteFile(folder_ / "second.json", FieldText("second", "SeaNight"));
        WriteFile(folder_ / "training.json", FieldText("training", "SeaDay"));
        // The place in this list is the level number of the record: 0 is the day field, 1 the sea
        // at night.
        container_.gameField = {folder_ / "first.json", folder_ / "second.json"};
        container_.trainingLevel = {folder_ / "training.json"};
    }
    void TearDown() override {
        // The override is not part of the fixture and would otherwise choose the file for the next
        // test as well.
        SetLevelFileOverride(std::nullopt);
        GameFixture::TearDown();
    }

    GameFieldInstaller& MakeInstaller(int level) {
        SaveController::saveObject.currentLevel = level;
        rn::Camera* camera = &rn::GameObject::Create("Camera")->AddComponent<rn::Camera>();
        rn::Light* sun = &rn::GameObject::Create("Sun")->AddComponent<rn::Light>();
        // The batch stays open until container, camera and light are assigned, so the installer
        // starts with all of them in place. The field is built by the time this method returns:
        // callers look at it without running a frame.
        rn::World::Get().BeginBatch();
        auto& installer = rn::GameObject::Create("Installer")->AddComponent<GameFieldInstaller>();
        installer.gameFieldContainer = container_;
        installer.gameCamera = camera;
        installer.lightEnvironment = sun;
        rn::World::Get().EndBatch();
        return installer;
    }

    static int FieldsInScene() {
        int count = 0;
        for (const auto& object : rn::SceneManager::GetActiveScene().objects()) {
            // The comparison adds 1 for a match and 0 otherwise.
            count += object->name() == "GameField";
        }
        return count;
    }

    rn::test::TempFolder folder_;
    GameFieldContainer container_;
};

// Level 1 is used, not 0, so an installer that ignored the record would not go unnoticed in the
// other tests of the sea field. Here the ground must hang below the field itself, which is what
// lets it go when the field is destroyed.
TEST_F(Field, BuildsTheRecordsLevelWithGroundTaggedAndANavigationMesh) {
    GameFieldInstaller& installer = MakeInstaller(1);
    ASSERT_TRUE(installer.gameField);
    rn::GameObject* ground = rn::GameObject::FindWithTag("ground");
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->layer(), Layer::Ground);
    EXPECT_EQ(ground->transform().parent(), &installer.gameField->transform());
    auto* surface = installer.gameField->GetComponent<rn::NavMeshSurface>();
    ASSERT_NE(surface, nullptr);
    EXPECT_NE(surface->navMesh(), nullptr);
}

TEST_F(Field, TrainingFlagChoosesTheTrainingFieldWhateverTheLevel) {
    GlobalGameBools::trainLevel = true;
    std::vector<EnvironmentTipe> heard;
    struct Listener {
        std::vector<EnvironmentTipe>* heard;
        void Hear(EnvironmentTipe e) { heard->push_back(e); }
    } listener{&heard};
    EventConnections hearing;
    hearing.Connect(EventSender::receiveEnvironment, &listener, &Listener::Hear);
    // Level 1 alone would give SeaNight, so hearing SeaDay shows that the flag went before the
    // record.
    MakeInstaller(1);
    RunFrames(1);
    hearing.DisconnectAll();
    EXPECT_THAT(heard, ::testing::ElementsAre(EnvironmentTipe::SeaDay));
}

// Both builds announce themselves: the one inside MakeInstaller and the one asked for here, hence
// 2. The count of fields is taken with no frame in between, so the old field must be gone at once
// and not at the end of a frame.
TEST_F(Field, RebuildingDestroysTheOldFieldFirstAndRaisesLevelReady) {
    int ready = 0;
    struct Counter {
        int* count;
        void Hear() { ++*count; }
    } counter{&ready};
    EventConnections hearing;
    hearing.Connect(EventSender::levelReady, &counter, &Counter::Hear);
    GameFieldInstaller& installer = MakeInstaller(0);
    installer.InstantiataGameField(1);
    hearing.DisconnectAll();
    EXPECT_EQ(FieldsInScene(), 1);
    EXPECT_EQ(ready, 2);
}

TEST_F(Field, SeaKindsLookLikeDayAndNight) {
    GameFieldInstaller& installer = MakeInstaller(0);
    const struct {
        EnvironmentTipe environment;
        bool day;
    } cases[] = {{EnvironmentTipe::Day, true},
                 {EnvironmentTipe::SeaDay, true},
                 {EnvironmentTipe::Night, false},
                 {EnvironmentTipe::SeaNight, false}};
    // One installer goes through all the kinds, so each call has to set the background and the sun
    // afresh, whatever the kind before left behind.
    for (const auto& c : cases) {
        installer.SetUpEnvironmentTipe(c.environment);
        EXPECT_EQ(installer.gameCamera->backgroundColor(),
                  c.day ? installer.backgroundColorDay : installer.backgroundColorNight);
        EXPECT_EQ(installer.lightEnvironment->enabled(), c.day);
    }
}

TEST_F(Field, TheSeaRoundASeaFieldDriftsOnAMaterialOfItsOwn) {
    MakeInstaller(1);
    RunFrames(1);
    rn::GameObject* sea = rn::GameObject::Find("Sea");
    ASSERT_NE(sea, nullptr);
    rn::Material& water = *sea->GetComponent<rn::MeshRenderer>()->sharedMaterial();
    // Checked first because the drift changes the material in place. On the shared one it would
    // move the water of everything else that uses it.
    ASSERT_NE(&water, LookMaterial("water").get());
    const glm::vec4 before = water.GetVector("_Tiling");
    RunFrames(60);
    const glm::vec4 after = water.GetVector("_Tiling");
    // The last two numbers are the offset, which moves with time; the first two are the repeat,
    // which must stay.
    EXPECT_NE(glm::vec2(before.z, before.w), glm::vec2(after.z, after.w));
    EXPECT_EQ(glm::vec2(before.x, before.y), glm::vec2(after.x, after.y));
    EXPECT_EQ(LookMaterial("water")->GetVector("_Tiling").z, 0.0f);
}

TEST_F(Field, MissingLevelOrBrokenFileBuildsNothingAndSaysWhy) {
    rn::test::LogCapture errors;
    // The container holds two files, so 7 lies beyond its end. The message counts from 1 and
    // therefore speaks of level 8.
    MakeInstaller(7);
    EXPECT_EQ(FieldsInScene(), 0);
    EXPECT_THAT(errors.lines, ::testing::Contains(::testing::HasSubstr("no field for level 8")));

    // Overwrites the file under the same path. The container keeps only paths and the file is read
    // when the field is built, so the next installer meets the broken text.
    WriteFile(folder_ / "first.json", R"({"environment": "Day"})");
    MakeInstaller(0);
    EXPECT_EQ(FieldsInScene(), 0);
    EXPECT_THAT(errors.lines,
                ::testing::Contains(::testing::HasSubstr("first.json: /ground: a level needs")));
}

TEST_F(Field, OverrideFileWinsOverTheRecord) {
    SetLevelFileOverride(folder_ / "second.json");
    // The record asks for level 0, a day field with the sun on; the sun being off below shows that
    // the override was read instead.
    GameFieldInstaller& installer = MakeInstaller(0);
    ASSERT_TRUE(installer.gameField);
    RunFrames(1);
    EXPECT_FALSE(installer.lightEnvironment->enabled());  // SeaNight
}

TEST_F(Field, MaterialTilingFollowsTheScale) {
    rn::GameObject* piece = rn::GameObject::Create("Piece");
    piece->transform().SetLocalScale({3.0f, 1.0f, 5.0f});
    auto& renderer = piece->AddComponent<rn::MeshRenderer>();
    auto shared = std::make_shared<rn::Material>(&rn::Shader::Standard());
    renderer.SetSharedMaterial(shared);
    piece->AddComponent<MaterialTiling>();
    // The x and z scales become the repeat in x and y, so 3 by 5 units show the texture 3 by 5
    // times; the height plays no part.
    EXPECT_EQ(renderer.sharedMaterial()->GetVector("_Tiling"), glm::vec4(3.0f, 5.0f, 0.0f, 0.0f));
    EXPECT_EQ(shared->GetVector("_Tiling"), glm::vec4(1.0f, 1.0f, 0.0f, 0.0f));  // others keep theirs
}

// Each Bounds answers `playerInstalled` with its sizes, in the order they were added. The scaled
// area gives 4 by 6; the other has no collider, warns and still sends what it had, which is 0 by
// 0.
TEST_F(Field, BoundsMeasureTheColliderOrWarnAndKeepTheOldSizes) {
    std::vector<std::pair<float, float>> heard;
    struct Listener {
        std::vector<std::pair<float, float>>* heard;
        void Hear(float x, float z) { heard->emplace_back(x, z); }
    } listener{&heard};
    EventConnections hearing;
    hearing.Connect(EventSender::receiveBounds, &listener, &Listener::Hear);
    rn::GameObject* area = rn::GameObject::Create("Area");
    area->transform().SetLocalScale({4.0f, 1.0f, 6.0f});
    auto& measured = area->AddComponent<Bounds>();
    auto& unmeasured = rn::GameObject::Create("Nothing")->AddComponent<Bounds>();
    // Assigned after the component was added, which is early enough because measuring waits for
    // the event.
    measured.col = &area->AddComponent<rn::BoxCollider>();
    rn::test::LogCapture warnings(rn::LogLevel::Warning);
    EventSender::playerInstalled.Raise();
    hearing.DisconnectAll();
    EXPECT_THAT(heard, ::testing::ElementsAre(std::pair{4.0f, 6.0f}, std::pair{0.0f, 0.0f}));
    EXPECT_THAT(warnings.lines, ::testing::ElementsAre("Collider не найден на объекте!"));
    (void)unmeasured;
}

struct MapCase {
    const char* name;
    int width, height;
    // Fills the whole map, so either every pixel places an object or none does: 0.5 already counts
    // as bright.
    float grey;
    int expected;
};

// Joins the Field fixture with the parameter, so that every case gets a fresh world.
class GeneratorMaps : public Field, public ::testing::WithParamInterface<MapCase> {};

TEST_P(GeneratorMaps, PlaceOneObjectPerDarkPixelFromTheLowerCorner) {
    const MapCase& c = GetParam();
    rn::GameObject* ground = rn::GameObject::Create("Ground");
    ground->transform().SetLocalScale({10.0f, 1.0f, 10.0f});
    auto& renderer = ground->AddComponent<rn::MeshRenderer>();
    // A box of size 1, so the scale of 10 is also the size of the ground in units.
    renderer.SetMesh(rn::MeshBuilder().AddBox(glm::vec3(1.0f)).Build("box"));
    auto& generator = rn::GameObject::Create("Generator")->AddComponent<LevelGenerator>();
    generator.ground = ground;
    generator.colorMap =
        std::make_shared<rn::Texture>("map", c.width, c.height, glm::vec4(c.grey, c.grey, c.grey, 1));
    generator.objectTemplate = [] { return rn::GameObject::Create("Placed"); };
    // The generator does its work in this frame, after its ground, map and template have been set.
    RunFrames(1);
    std::vector<glm::vec3> placed;
    for (rn::Transform* child : ground->transform().children()) {
        placed.push_back(glm::round(child->position() * 1000.0f) / 1000.0f);  // parenting leaves float dust
    }
    ASSERT_EQ(static_cast<int>(placed.size()), c.expected);
    if (c.expected == 4) {
        // The ground reaches from -5 to 5, so two pixels a side are 5 apart and sit at -5 and 0:
        // each object stands at the lower corner of its pixel. The height of -0.5 is the underside
        // of the box. The order of placing is left open.
        EXPECT_THAT(placed, ::testing::UnorderedElementsAre(glm::vec3(-5, -0.5f, -5), glm::vec3(0, -0.5f, -5),
                                                            glm::vec3(-5, -0.5f, 0), glm::vec3(0, -0.5f, 0)));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GeneratorMaps,
                         ::testing::Values(MapCase{"AllBright", 3, 3, 0.5f, 0},
                                           MapCase{"Black2x2", 2, 2, 0.0f, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// A child's size is multiplied by its parent's, so the generator has to make up for the ground's
// scale. In x, 0.8 needs a local scale of about 0.067 under 12, in z 0.1 under 8.
TEST_F(Field, GeneratedObjectsKeepTheirOwnSizeOnAScaledGround) {
    rn::GameObject* ground = rn::GameObject::Create("Ground");
    ground->transform().SetLocalScale({12.0f, 1.0f, 8.0f});
    ground->AddComponent<rn::MeshRenderer>().SetMesh(rn::MeshBuilder().AddBox(glm::vec3(1.0f)).Build("box"));
    auto& generator = rn::GameObject::Create("Generator")->AddComponent<LevelGenerator>();
    generator.ground = ground;
    generator.colorMap = std::make_shared<rn::Texture>("map", 1, 1, glm::vec4(0, 0, 0, 1));
    generator.objectTemplate = [] {
        rn::GameObject* bush = rn::GameObject::Create("Bush");
        bush->transform().SetLocalScale({0.8f, 1.0f, 0.8f});
        return bush;
    };
    RunFrames(1);
    // One black pixel places one object; stopping here on any other count keeps `front()` from
    // being called on an empty list.
    ASSERT_EQ(ground->transform().children().size(), 1u);
    const glm::vec3 size = ground->transform().children().front()->lossyScale();
    EXPECT_NEAR(size.x, 0.8f, 1e-4f);
    EXPECT_NEAR(size.z, 0.8f, 1e-4f);
}

TEST_F(Field, GameSceneBuildsTheShippedFirstLevel) {
    // Goes through the real scene builder, so the level comes from the game's own content and not
    // from the files in `folder_`.
    rn::SceneManager::AddScene("GameScene", BuildGameScene);
    rn::SceneManager::LoadScene("GameScene");
    RunFrames(2);
    EXPECT_NE(rn::GameObject::Find("GameField"), nullptr);
    EXPECT_NE(rn::Camera::main(), nullptr);
}

}  // namespace
