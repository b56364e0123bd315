/*
 * Covers the training in three ways: single behaviours in a run started from a fresh record, the
 * whole training replayed from its solution script, and one PromptManager built alone to see how
 * it copes with missing parts. The full-game tests judge progress by the receivePrompt events that
 * Announced collects, and by whether a prompt's projector is enabled. The lone prompt is judged by
 * its log lines and by the sprite it keeps.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "GameFixture.h"
#include "LogCapture.h"
#include "TrainingGame.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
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
    // Takes the first payload element of each receivePrompt event in the order raised, so a prompt
    // announced twice appears twice and fails an ElementsAre check.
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
    // With no level given, Play writes no save either, and the menu then sends the fresh record to
    // the training.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Play({})); }

    // The prompt is looked up by its numbered name, such as "Prompt1", and used without a null
    // check, so it must exist in the scene. Being shown means its projector is enabled, not merely
    // that the object is present.
    static bool PromptShown(int number) {
        const rn::GameObject* prompt = rn::GameObject::Find("Prompt" + std::to_string(number));
        return prompt->GetComponent<PromptManager>()->promptProjector->enabled();
    }
};

TEST_F(Training, AFreshRecordStartsItWithTheExitInsteadOfThePause) {
    EXPECT_TRUE(GlobalGameBools::trainLevel);
    EXPECT_FALSE(Present("Pause"));
    EXPECT_TRUE(Present("TrainingExit"));
    game->Do(step::Press{"<Keyboard>/escape"});
    game->Do(step::Press{"<Gamepad>/start"});
    EXPECT_EQ(game->CountRaised("pause"), 0) << "the training is not paused";
    EXPECT_EQ(rn::Time::timeScale, 1.0f);
}

TEST_F(Training, ItsExitGoesBackToTheMenuWithTheTrainingOver) {
    game->Click("TrainingExit");
    ASSERT_TRUE(game->WaitForScene("MenuScene"));
    EXPECT_FALSE(GlobalGameBools::trainLevel);
    // The menu acts after a wait of one second, so two seconds are enough for it to send the
    // player back if the training still counted as unfinished.
    game->Wait(2.0f);
    EXPECT_EQ(rn::SceneManager::GetActiveScene().name(), "MenuScene") << "the menu does not send it back";
    EXPECT_THAT(game->failures(), IsEmpty());
}

struct CameraMove {
    const char* name;
    step::Action move;
};

TEST_F(Training, TheCameraPromptIsPassedByMovingTheCameraNotByWalkingThroughIt) {
    const CameraMove moves[] = {
        {"turned", step::Hold{"<Keyboard>/a", FramesOf(0.3f)}},
        {"zoomed", step::Scroll{1.0f}},
    };
    for (const CameraMove& move : moves) {
        SCOPED_TRACE(move.name);
        // Replaces the game SetUp started, or the one from the previous move, so that the events
        // are empty and prompt 1 is due again.
        ASSERT_NO_FATAL_FAILURE(Play({}));
        game->Place(0.0f, -5.0f);
        ASSERT_TRUE(game->WaitFor("receivePrompt", json::array({1}), 3.0f));
        game->Wait(0.5f);
        game->TurnTo(-2.6f, -5.0f).Act();  // a dash through the camera prompt
        // A false payload marks the end of the dash, so the prompts are checked after the ninja
        // has gone the whole way.
        EXPECT_TRUE(game->WaitFor("receiveMoveAnim", json::array({false}), 5.0f));
        EXPECT_THAT(Announced(*game), ElementsAre(1)) << "walking through it shows nothing";
        EXPECT_TRUE(PromptShown(1)) << "it is still shown";

        game->Do(move.move);
        game->WaitFrames(2);
        EXPECT_THAT(Announced(*game), ElementsAre(1, 2));
        EXPECT_FALSE(PromptShown(1));
        EXPECT_TRUE(PromptShown(2));
        // Repeating the move that passed prompt 1 must neither announce it again nor skip ahead to
        // prompt 3.
        game->Do(move.move);
        EXPECT_THAT(Announced(*game), ElementsAre(1, 2)) << "once passed it says nothing more";
        EXPECT_THAT(game->failures(), IsEmpty());
    }
}

TEST(TrainingSolution, PlaysTheTrainingFromTheFirstStartBackToTheMenu) {
    const ScriptLoad load =
        LoadPlayScriptFile(ContentFolder() / "levels" / "solutions" / "training.play.json");
    ASSERT_TRUE(load.script) << (load.errors.empty() ? "" : load.errors.front());
    // The game below takes only its seed from the script, so a level or save named there would be
    // silently ignored; these checks make the script agree with how it is run.
    ASSERT_FALSE(load.script->level) << "from the first start, not straight into the field";
    ASSERT_FALSE(load.script->save) << "from a fresh record";
    // Declared before the game so that it is destroyed after it: the folder must outlast the game
    // that uses it.
    rn::test::TempFolder data;
    rn::ScenarioGame game({.dataFolder = data.Path(), .seed = load.script->seed.value_or(0)});
    game.Run(load.script->steps);
    EXPECT_THAT(game.failures(), IsEmpty());
    EXPECT_EQ(game.Summary().outcome, "win");
    EXPECT_THAT(Announced(game), ElementsAre(1, 2, 3, 4, 5)) << "every prompt, in order";
    EXPECT_EQ(rn::SceneManager::GetActiveScene().name(), "MenuScene");
}

// A prompt on its own, with no scene around it.
class LonePrompt : public rn::test::GameFixture {
protected:
    PromptManager& Make(bool withProjector, std::vector<std::shared_ptr<rn::Texture>> pictures) {
        rn::GameObject* object = rn::GameObject::Create("Prompt");
        // The object stays inactive while the fields are filled in, so nothing that runs on
        // activation sees a half-configured prompt.
        object->SetActive(false);
        auto& prompt = object->AddComponent<PromptManager>();
        if (withProjector) {
            projector =
                &rn::GameObject::Create("Picture", &object->transform())->AddComponent<rn::SpriteRenderer>();
            // A known sprite goes on first, so a prompt that fails to find its picture can be seen
            // to have left it alone.
            projector->SetSprite(kept);
            prompt.promptProjector = projector;
        }
        prompt.promptImagePC = std::move(pictures);
        prompt.promptIndex = PromptNumber::Turn;
        object->SetActive(true);
        return prompt;
    }

    std::shared_ptr<rn::Texture> kept = std::make_shared<rn::Texture>("kept", 2, 2);
    rn::SpriteRenderer* projector = nullptr;
};

TEST_F(LonePrompt, WithoutItsPictureOrItsProjectorItSaysSoAndKeepsWhatItShows) {
    struct Case {
        const char* name;
        bool projector;
        std::size_t pictures;
        const char* complaint;
    };
    // Two pictures fill indices 0 and 1, so the list is not empty and yet the entry for prompt 2
    // is missing; that case must give the same complaint as no pictures at all.
    const Case cases[] = {
        {"no projector", false, kPromptCount, "SpriteRenderer не установлен"},
        {"no pictures", true, 0, "текстура подсказки 2 не установлена"},
        {"too few pictures", true, 2, "текстура подсказки 2 не установлена"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::shared_ptr<rn::Texture>> pictures;
        for (std::size_t i = 0; i < c.pictures; ++i) {
            pictures.push_back(std::make_shared<rn::Texture>("picture", 2, 2));
        }
        // Make sets this only when a projector is wanted, so without the reset a case lacking one
        // would check the projector of an earlier case.
        projector = nullptr;
        // Must exist before Make, since the complaint may come as soon as the prompt is activated.
        rn::test::LogCapture errors;
        Make(c.projector, pictures);
        RunFrames(1);
        // Exactly one line means the complaint is not repeated, and stopping here on a mismatch
        // keeps the index below within range.
        ASSERT_EQ(errors.lines.size(), 1u);
        EXPECT_NE(errors.lines[0].find(c.complaint), std::string::npos) << errors.lines[0];
        if (projector) {
            EXPECT_EQ(projector->sprite(), kept);
        }
    }
}

}  // namespace
}  // namespace training_test
