/*
 * Plays the game up to a screen, then reads the live interface objects: whether a button can be
 * used, what a text says, which sprite a symbol shows. A test starts from a record built by the
 * helpers, so its moves, gems and owned scrolls are known. Objects are looked up by type or name
 * once their screen is up, and what was saved is read from SaveController::saveObject or from the
 * count of save events.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "TempFolder.h"
#include "app/ScenarioGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menu/MenuIcons.h"
#include "game/menu/MenuUI.h"
#include "game/menu/PurchaseRefusal.h"
#include "game/menu/ScrollPopUp.h"
#include "game/save/SaveController.h"

// What the player reads off the result, pause and scroll screens, played through the game's own
// input path headless.
namespace screens_test {
namespace {

using nlohmann::json;
using ::testing::IsEmpty;

// Gives the first component that is a T or derived from it, without looking for a second, so it
// suits types the scene holds once. Null when there is none, hence the checks before use.
template <typename T>
T* Only() {
    for (rn::Component* component : rn::World::Get().Components()) {
        if (auto* found = dynamic_cast<T*>(component)) {
            return found;
        }
    }
    return nullptr;
}

// Null both when no object has the name and when the object has no Button.
rn::Button* ButtonNamed(const char* name) {
    rn::GameObject* object = rn::GameObject::Find(name);
    return object ? object->GetComponent<rn::Button>() : nullptr;
}

SaveObject Moves(int jumps) {
    SaveObject record;
    record.tutorial = false;
    // The number of moves the player may make: with Moves(1) a single act that hits nothing loses
    // the level.
    record.jumps = jumps;
    return record;
}

// A record that owns the speed scroll, its next upgrade at 100 gems.
SaveObject OwningSpeed(int gems) {
    SaveObject record = Moves(1);
    record.allGems = gems;
    record.UnLockScroll(ScrollsName::Speed, 100);
    return record;
}

// Clicks an element by its place on the screen, for names the screens share.
void ClickAt(rn::ScenarioGame& game, const rn::Component& element) {
    // The element's object must have a RectTransform; the result is used unchecked.
    const glm::vec2 centre = element.gameObject().GetComponent<rn::RectTransform>()->WorldRect().center();
    // The pointer rests for three frames before the press. No frames are asked for after it:
    // callers step those themselves, since one of them checks the very next frame.
    game.Do(step::MovePointer{step::ScreenPoint{centre}}).WaitFrames(3).Do(step::Press{"<Mouse>/leftButton"});
}

// A failed ASSERT_TRUE leaves only this function, and needs it to return void. The test itself
// goes on, so callers still check the panel they look up.
void OpenScrolls(rn::ScenarioGame& game) {
    ASSERT_TRUE(game.WaitForScene("MenuScene"));
    game.Wait(2.0f);  // the record is announced and the menu shows
    game.Click("ScrollsTab").Wait(0.5f);
}

TEST(ResultScreen, AfterALossNextCannotBeUsedAndLooksIt) {
    rn::test::TempFolder data;
    rn::ScenarioGame game({.dataFolder = data.Path(), .level = "01.json", .save = Moves(1)});
    ASSERT_TRUE(game.WaitFor("levelReady"));
    game.Place(-3.0f, -3.0f);
    game.Wait(1.0f);
    game.TurnTo(-3.0f, 3.0f);  // away from the guard: the only move is spent for nothing
    // Spends the one move that Moves(1) allows, so the loss expected next is for lack of moves.
    game.Act();
    ASSERT_TRUE(game.WaitFor("gameOver", json::array({false, "No moves left!"}), 5.0f));
    game.Wait(3.5f);
    rn::Button* next = ButtonNamed("Next");
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->interactable());
    // The click is made although the button is disabled: looking unusable is not enough, it must
    // also neither save a result nor load another level.
    game.Click("Next").Wait(1.0f);
    EXPECT_EQ(game.CountRaised("saveResult"), 0) << "nothing happened";
    EXPECT_EQ(game.CountRaised("levelReady"), 1);
}

TEST(PauseScreen, RestartPlaysTheLevelAgainAndBanksNothing) {
    rn::test::TempFolder data;
    rn::ScenarioGame game({.dataFolder = data.Path(), .level = "01.json", .save = Moves(2)});
    ASSERT_TRUE(game.WaitFor("levelReady"));
    game.Place(-3.0f, -3.0f);
    game.Wait(1.0f);
    game.Click("Pause").WaitFrames(5);
    game.Click("PauseRestart");
    EXPECT_TRUE(game.WaitFor("levelReady", std::nullopt, 3.0f)) << "the level is loaded again";
    // Both save events are counted, so the restart may neither bank a result nor write the record.
    EXPECT_EQ(game.CountRaised("saveResult"), 0);
    EXPECT_EQ(game.CountRaised("saveData"), 0);
    EXPECT_EQ(SaveController::saveObject.currentLevel, 0) << "the same level";
    EXPECT_THAT(game.failures(), IsEmpty());
}

TEST(ScrollScreen, AnUpgradeThatCannotBePaidSaysNotEnoughGems) {
    rn::test::TempFolder data;
    // 40 gems against a price of 100, so the purchase must be refused and the balance must still
    // be 40 at the end.
    rn::ScenarioGame game({.dataFolder = data.Path(), .save = OwningSpeed(40)});
    OpenScrolls(game);
    ScrollPopUp* panel = Only<ScrollPopUp>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->scrollOpend);
    ClickAt(game, *panel->button_buy);
    game.WaitFrames(2);
    rn::Text* words = panel->refusal->words.Get();
    // The text has to be enabled as well as correct, since a hidden text could hold the right
    // words unseen.
    EXPECT_TRUE(words->enabled());
    EXPECT_EQ(words->text(), "Not enough gems");
    EXPECT_EQ(SaveController::saveObject.allGems, 40);
    EXPECT_THAT(game.failures(), IsEmpty());
}

TEST(ScrollScreen, TheGemCounterShowsTheNewBalanceTheFrameAfterAnUpgrade) {
    rn::test::TempFolder data;
    rn::ScenarioGame game({.dataFolder = data.Path(), .save = OwningSpeed(250)});
    OpenScrolls(game);
    ScrollPopUp* panel = Only<ScrollPopUp>();
    MenuUI* menu = Only<MenuUI>();
    ASSERT_TRUE(panel && menu);
    ASSERT_EQ(menu->gems->text(), "250");
    // Read before the click, because buying may move currentPrice on to the next upgrade. With a
    // price of 100 the counter goes from 250 to 150.
    const int price = panel->currentPrice;
    ClickAt(game, *panel->button_buy);
    // A single frame on purpose: a longer wait would hide a counter that lags behind the purchase.
    game.WaitFrames(1);
    EXPECT_EQ(menu->gems->text(), std::to_string(250 - price));
    EXPECT_THAT(game.failures(), IsEmpty());
}

TEST(SoundSwitch, TheMenusAndThePauseScreensShowACrossedSpeakerWhileMuted) {
    // Reads the sprite of the button's child "Symbol". No link of the chain is checked for null,
    // so the button must be in the current scene when this is called.
    const auto symbolOf = [](const char* button) {
        return rn::GameObject::Find(button)
            ->transform()
            .Find("Symbol")
            ->gameObject()
            .GetComponent<rn::Image>()
            ->sprite();
    };
    rn::test::TempFolder data;
    {
        // The inner block destroys this game before the next one opens the same folder. The second
        // game is given no record, so the mute can only reach it through what this one stored.
        rn::ScenarioGame game({.dataFolder = data.Path(), .save = Moves(1)});
        ASSERT_TRUE(game.WaitForScene("MenuScene"));
        game.Wait(2.0f);
        EXPECT_EQ(symbolOf("Sound"), MenuIcons::Speaker());
        game.Click("Sound").WaitFrames(2);
        EXPECT_EQ(symbolOf("Sound"), MenuIcons::SpeakerMuted());
    }
    // The mute is remembered: the level's pause screen shows it too, and takes it back.
    rn::ScenarioGame game({.dataFolder = data.Path(), .level = "01.json"});
    ASSERT_TRUE(game.WaitFor("levelReady"));
    game.Place(-3.0f, -3.0f);
    game.Wait(1.0f);
    game.Click("Pause").WaitFrames(5);
    EXPECT_EQ(symbolOf("Sound"), MenuIcons::SpeakerMuted());
    game.Click("Sound").WaitFrames(2);
    EXPECT_EQ(symbolOf("Sound"), MenuIcons::Speaker());
}

}  // namespace
}  // namespace screens_test
