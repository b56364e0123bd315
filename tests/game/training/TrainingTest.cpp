/*
 * Plays the training from a fresh record and follows it through the receivePrompt events, which
 * Announced collects into a list of lesson numbers. Some tests make the moves by hand to see what
 * passes a lesson and what does not; others run the shipped solution, whole or in part. The
 * Training fixture has the game in the field before each test, so the script's steps up to the
 * first Place are left out there. LonePrompt tries a single prompt without the game.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <variant>

#include <nlohmann/json.hpp>

#include "GameFixture.h"
#include "LogCapture.h"
#include "TrainingGame.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/ContentFolder.h"
#include "game/frame/GlobalGameBools.h"
#include "game/hud/PromptManager.h"
#include "game/replay/PlayScriptParser.h"

namespace training_test {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The prompts announced so far, in order.
std::vector<int> Announced(const rn::ScenarioGame& game) {
    // Reads the events from the start of the game, so the expected lists only grow within a test.
    // Prompt 0 shows from the beginning without being announced, which is why they begin with 1.
    std::vector<int> prompts;
    for (const RaisedEvent& raised : game.events()) {
        if (raised.name == "receivePrompt") {
            prompts.push_back(raised.payload[0].get<int>());
        }
    }
    return prompts;
}

class Training : public TrainingGame {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Play({})); }

    // A prompt that is not showing can still be found by name, so finding it proves nothing and
    // Shown() has to be asked.
    static bool PromptShown(int number) {
        const rn::GameObject* prompt = rn::GameObject::Find("Prompt" + std::to_string(number));
        return prompt->GetComponent<PromptManager>()->Shown();
    }
    static std::size_t GuardsOnTheField() { return rn::GameObject::FindGameObjectsWithTag("enemy").size(); }
};

ScriptLoad ShippedSolution() {
    return LoadPlayScriptFile(ContentFolder() / "levels" / "solutions" / "training.play.json");
}

TEST_F(Training, AFreshRecordStartsItWithTheExitInsteadOfThePause) {
    EXPECT_TRUE(GlobalGameBools::trainLevel);
    EXPECT_FALSE(Present("Pause"));
    EXPECT_TRUE(Present("TrainingExit"));
    game->Do(step::Press{"<Keyboard>/escape"});
    game->Do(step::Press{"<Gamepad>/start"});
    // Covers both the keyboard's and the gamepad's way to pause; the time scale below confirms
    // that the game is still running.
    EXPECT_EQ(game->CountRaised("pause"), 0) << "the training is not paused";
    EXPECT_EQ(rn::Time::timeScale, 1.0f);
}

TEST_F(Training, ItsExitGoesBackToTheMenuWithTheTrainingOver) {
    game->Click("TrainingExit");
    ASSERT_TRUE(game->WaitForScene("MenuScene"));
    EXPECT_FALSE(GlobalGameBools::trainLevel);
    // The menu sends a fresh record to the training, so the scene is checked again after a while:
    // leaving must also have marked the training as over.
    game->Wait(2.0f);
    EXPECT_EQ(rn::SceneManager::GetActiveScene().name(), "MenuScene") << "the menu does not send it back";
    EXPECT_THAT(game->failures(), IsEmpty());
}

// Each of the first lessons asks for its own move: the others do not pass it.
TEST_F(Training, TheFirstLessonsPassOnlyByWhatTheyTeachAndBringNoGuardEarly) {
    game->WaitFrames(2);
    EXPECT_EQ(GuardsOnTheField(), 0u) << "no guard before his lesson";
    EXPECT_TRUE(PromptShown(0));
    // These are the very moves that pass lessons 1 and 2 later, made too early to count.
    game->Do(step::Scroll{1.0f}).Do(step::Hold{"<Keyboard>/a", FramesOf(0.5f)});
    EXPECT_THAT(Announced(*game), IsEmpty()) << "the camera before the ninja is placed";

    game->Place(0.0f, -5.0f);
    ASSERT_TRUE(game->WaitFor("receivePrompt", json::array({1}), 3.0f));
    EXPECT_FALSE(PromptShown(0));
    // From here each lesson first gets a move that belongs to another one and must stay, then its
    // own and must go on.
    game->Do(step::Scroll{1.0f}).WaitFrames(2);
    EXPECT_THAT(Announced(*game), ElementsAre(1)) << "zooming does not pass the camera lesson";
    game->Do(step::Hold{"<Keyboard>/a", FramesOf(0.5f)}).WaitFrames(2);
    EXPECT_THAT(Announced(*game), ElementsAre(1, 2));
    game->Do(step::Hold{"<Keyboard>/d", FramesOf(0.5f)}).WaitFrames(2);
    EXPECT_THAT(Announced(*game), ElementsAre(1, 2)) << "turning does not pass the zoom lesson";
    game->Do(step::Scroll{-1.0f}).WaitFrames(2);
    EXPECT_THAT(Announced(*game), ElementsAre(1, 2, 3));
    EXPECT_EQ(GuardsOnTheField(), 0u);
    // Turning to face that spot passes lesson 3, and lesson 4 brings the first guard.
    game->TurnTo(-4.0f, -1.0f).WaitFrames(2);
    EXPECT_THAT(Announced(*game), ElementsAre(1, 2, 3, 4));
    EXPECT_TRUE(PromptShown(4));
    EXPECT_EQ(GuardsOnTheField(), 1u) << "the dash lesson brings its guard";
    EXPECT_THAT(game->failures(), IsEmpty());
}

// The shipped solution up to the smoke bomb's lesson, whose guard is then felled without a bomb.
TEST_F(Training, CannotBeWonBeforeItsLastLessonIsOver) {
    const ScriptLoad load = ShippedSolution();
    ASSERT_TRUE(load.script) << (load.errors.empty() ? "" : load.errors.front());
    const auto& steps = load.script->steps;
    // Finds the first step that selects the smoke bomb. For a step of another kind get_if gives
    // null, so the ability is read only from Select steps.
    const auto smoke = std::find_if(steps.begin(), steps.end(), [](const ScriptStep& step) {
        const auto* select = std::get_if<step::Select>(&step.action);
        return select && select->ability == AbilityTipe::SmokeBomb;
    });
    // Without such a step the range below would run the script to its end, and the test would no
    // longer stop before the last lesson.
    ASSERT_NE(smoke, steps.end());
    // This run is in the fixture's game, which is already in the field.
    const auto inField = std::find_if(steps.begin(), steps.end(), [](const ScriptStep& step) {
        return std::holds_alternative<step::Place>(step.action);
    });
    // The range leaves out its end, so the last step run is the one before the smoke bomb is
    // selected.
    game->Run(std::vector<ScriptStep>(inField, smoke));
    EXPECT_THAT(Announced(*game), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_EQ(game->CountRaised("gameOver"), 0) << "every guard so far is down, and still no end";

    // Fells the guard of lesson 8 with a dash, which clears the field without teaching the lesson.
    game->TurnTo(2.0f, -4.5f).Act();
    ASSERT_TRUE(game->WaitFor("enemyInit", json::array({false}), 5.0f));
    // A win raised too early would come in this second, so the zero below means something.
    game->Wait(1.0f);
    EXPECT_EQ(game->CountRaised("gameOver"), 0) << "the field is clear, but the smoke bomb is not yet thrown";
    EXPECT_TRUE(PromptShown(8));

    // Nothing else was left to do: the throw alone ends the training.
    game->Select(AbilityTipe::SmokeBomb).Do(step::MovePointer{step::WorldPoint{{0.0f, 0.0f, 2.0f}}}).Act();
    EXPECT_TRUE(game->WaitFor("gameOver", json::array({true, "Mission success!"}), 3.0f));
    EXPECT_FALSE(PromptShown(8));
    EXPECT_THAT(game->failures(), IsEmpty());
}

// Where the shown card is and what it must leave in sight, in screen pixels.
void ExpectTheShownCardOnScreenAndClear(glm::vec2 screen) {
    const rn::Camera* camera = rn::GameObject::FindWithTag("MainCamera")->GetComponent<rn::Camera>();
    for (int lesson = 0; lesson < kPromptCount; ++lesson) {
        const auto* prompt =
            rn::GameObject::Find("Prompt" + std::to_string(lesson))->GetComponent<PromptManager>();
        // A card that is not showing takes no room, so only the shown one is measured.
        if (!prompt->Shown()) {
            continue;
        }
        SCOPED_TRACE("lesson " + std::to_string(lesson));
        const rn::Rect card = prompt->card->WorldRect();
        EXPECT_GE(card.xMin(), 0.0f);
        EXPECT_GE(card.yMin(), 0.0f);
        EXPECT_LE(card.xMax(), screen.x);
        EXPECT_LE(card.yMax(), screen.y);
        std::vector<const rn::GameObject*> figures;
        for (const rn::GameObject* guard : rn::GameObject::FindGameObjectsWithTag("enemy")) {
            figures.push_back(guard);
        }
        // Before the ninja is placed there is none to keep clear of, and only the guards are
        // checked.
        if (const rn::GameObject* ninja = rn::GameObject::FindWithTag("Player")) {
            figures.push_back(ninja);
        }
        for (const rn::GameObject* figure : figures) {
            // Each figure is checked at two points, on the ground and 1.8 above it, and neither
            // may lie under the card.
            for (const float height : {0.0f, 1.8f}) {
                const glm::vec3 point = camera->WorldToScreenPoint(figure->transform().position() +
                                                                   glm::vec3(0.0f, height, 0.0f));
                EXPECT_FALSE(card.Contains(glm::vec2(point))) << figure->name() << " under the card";
            }
        }
    }
}

TEST_F(Training, ItsCardsStayOnScreenAndCoverNoGuardNorTheNinjaSidewaysAndUpright) {
    const ScriptLoad load = ShippedSolution();
    ASSERT_TRUE(load.script) << (load.errors.empty() ? "" : load.errors.front());
    const auto& steps = load.script->steps;
    const auto inField = std::find_if(steps.begin(), steps.end(), [](const ScriptStep& step) {
        return std::holds_alternative<step::Place>(step.action);
    });
    for (const glm::ivec2 screen : {glm::ivec2(1280, 720), glm::ivec2(720, 1280)}) {
        SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
        // Replaces the game that SetUp started, so each screen shape plays the training from its
        // beginning.
        ASSERT_NO_FATAL_FAILURE(Play({.screen = screen}));
        game->WaitFrames(2);
        for (auto step = inField; step != steps.end(); ++step) {
            // One step at a time, so the cards can be looked at between steps while the script
            // goes on unchanged.
            game->Run({*step});
            // The script waits for events where the game has to catch up, so a new card may be up
            // by then. Two more frames let it settle before it is measured.
            if (std::holds_alternative<step::WaitForEvent>(step->action)) {
                game->WaitFrames(2);
                ExpectTheShownCardOnScreenAndClear(glm::vec2(screen));
            }
        }
        // Shows that the run reached the last lesson on this screen, and so that the cards were
        // checked all the way.
        EXPECT_THAT(Announced(*game), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
    }
}

TEST(TrainingSolution, PlaysEveryLessonFromTheFirstStartBackToTheMenu) {
    const ScriptLoad load = ShippedSolution();
    ASSERT_TRUE(load.script) << (load.errors.empty() ? "" : load.errors.front());
    // Either a level or a save in the script would skip the first start, which this test has to go
    // through.
    ASSERT_FALSE(load.script->level) << "from the first start, not straight into the field";
    ASSERT_FALSE(load.script->save) << "from a fresh record";
    rn::test::TempFolder data;
    // The script's own seed, or 0 without one, so that the run is the same each time. The folder
    // is declared before the game and so outlives it.
    rn::ScenarioGame game({.dataFolder = data.Path(), .seed = load.script->seed.value_or(0)});
    game.Run(load.script->steps);
    EXPECT_THAT(game.failures(), IsEmpty());
    EXPECT_EQ(game.Summary().outcome, "win");
    EXPECT_THAT(Announced(game), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9)) << "every lesson, in order";
    EXPECT_EQ(rn::SceneManager::GetActiveScene().name(), "MenuScene");
}

// A prompt on its own, with no scene around it.
class LonePrompt : public rn::test::GameFixture {
protected:
    // The object is inactive while its fields are filled in, so the prompt starts only at
    // SetActive(true), with everything it was given in place. Started earlier, it would complain
    // about fields that were about to be set.
    PromptManager& Make(bool withProjector, std::vector<std::shared_ptr<rn::Texture>> pictures) {
        rn::GameObject* object = rn::GameObject::Create("Prompt");
        object->SetActive(false);
        auto& prompt = object->AddComponent<PromptManager>();
        if (withProjector) {
            projector = &rn::GameObject::Create("Picture", &object->transform())->AddComponent<rn::Image>();
            // Something to show beforehand, so a test can tell whether the prompt left it alone.
            projector->SetSprite(rn::Sprite::Create(kept));
            prompt.promptProjector = projector;
        }
        prompt.promptImagePC = std::move(pictures);
        // Zoom is prompt 2, the number the complaints below name.
        prompt.promptIndex = PromptNumber::Zoom;
        object->SetActive(true);
        return prompt;
    }

    std::shared_ptr<rn::Texture> kept = std::make_shared<rn::Texture>("kept", 2, 2);
    rn::Image* projector = nullptr;
};

TEST_F(LonePrompt, WithoutItsPictureOrItsProjectorItSaysSoAndKeepsWhatItShows) {
    struct Case {
        const char* name;
        bool projector;
        std::size_t pictures;
        const char* complaint;
    };
    // Each case lacks one thing only. Two pictures fill places 0 and 1, so prompt 2 is the first
    // to go without.
    const Case cases[] = {
        {"no projector", false, kPromptCount, "Image карточки не установлен"},
        {"no pictures", true, 0, "текстура подсказки 2 не установлена"},
        {"too few pictures", true, 2, "текстура подсказки 2 не установлена"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::shared_ptr<rn::Texture>> pictures;
        for (std::size_t i = 0; i < c.pictures; ++i) {
            pictures.push_back(std::make_shared<rn::Texture>("picture", 2, 2));
        }
        // Make sets this only when it makes a projector; otherwise the one from an earlier case
        // would be checked again.
        projector = nullptr;
        // Listening before Make, because the prompt may speak as soon as it is activated.
        rn::test::LogCapture errors;
        Make(c.projector, pictures);
        RunFrames(1);
        // One line and no more: the complaint is not repeated, and the prompts of earlier cases
        // stay quiet.
        ASSERT_EQ(errors.lines.size(), 1u);
        EXPECT_NE(errors.lines[0].find(c.complaint), std::string::npos) << errors.lines[0];
        if (projector) {
            EXPECT_EQ(projector->sprite().texture, kept);
        }
    }
}

}  // namespace
}  // namespace training_test
