/*
 * Plays a shipped level and compares the heading and the pause screen's hint with the same level
 * file, read separately.
 */
#include <gmock/gmock.h>

#include "TrainingGame.h"
#include "engine/ui/Text.h"
#include "game/content/ContentFolder.h"
#include "game/level/LevelParser.h"

namespace training_test {
namespace {

// A missing element gives a text such as "(no Combo)", so the failed comparison names it.
std::string ShownText(std::string_view element) {
    const rn::GameObject* object = rn::GameObject::Find(element);
    return object ? object->GetComponent<rn::Text>()->text() : "(no " + std::string(element) + ")";
}

// A file that cannot be loaded gives an empty level, which the test's check for a hint then
// catches.
LevelData Shipped(const char* file) {
    LevelLoad load = LoadLevelFile(ContentFolder() / "levels" / file);
    return load.level.value_or(LevelData{});
}

using LevelHeading = TrainingGame;

// A level file played by itself is named by its own number, not by the record's (which is level 1).
TEST_F(LevelHeading, ALevelStartsWithItsOwnNumberNameAndHintAndThePauseScreenKeepsTheHint) {
    ASSERT_NO_FATAL_FAILURE(Play({.level = "05.json"}));
    game->WaitFrames(2);
    const LevelData level = Shipped("05.json");
    ASSERT_FALSE(level.hint.empty());
    EXPECT_EQ(ShownText("Combo"), "Level 5: " + level.title + "\n<size=55%>" + level.hint + "</size>");
    EXPECT_EQ(ShownText("Hint"), level.hint);

    game->Place(-2.0f, -3.9f);
    ASSERT_TRUE(game->WaitFor("playerInstalled"));
    game->WaitFrames(2);
    EXPECT_EQ(ShownText("Combo"), "") << "the heading goes once the ninja stands";
}

}  // namespace
}  // namespace training_test
