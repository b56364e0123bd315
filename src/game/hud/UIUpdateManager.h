#pragma once

#include <array>
#include <glm/vec3.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "game/frame/AbilityTipe.h"
#include "game/frame/AdRewardTipe.h"
#include "game/frame/EventConnections.h"
#include "game/frame/Sprite.h"
#include "game/frame/UIButtonTipe.h"
#include "game/save/SaveObject.h"

namespace rn {
class Button;
class Camera;
class Canvas;
class Image;
class Text;
}  // namespace rn

// The in-game heads-up display and the referee of a level's end by count: it counts moves, kunai,
// smoke bombs and guards, the combo and the coins and gems of the level, ends the level when the
// last guard falls or the moves run out, shows the result screen and carries out its commands.
class UIUpdateManager : public rn::Component {
public:
    // How far a coin or gem count swells as it changes: enough to catch the eye, not so far that it
    // runs out of its box.
    static constexpr float kCounterPulse = 1.25f;

    // Set with the scene.
    rn::Ref<rn::Text> count;  // the selected ability's counter
    rn::Ref<rn::Text> ricochets;
    rn::Ref<rn::Text> kunai;
    rn::Ref<rn::Text> gems;
    rn::Ref<rn::Text> coins;
    rn::Ref<rn::Text> coinsForRound;
    rn::Ref<rn::Text> gemsForRound;
    rn::Ref<rn::Text> gameOver;  // the reason the level ended
    rn::Ref<rn::Text> combo;     // level name, training hint and combo
    rn::Ref<rn::Text> scrollFound;
    rn::Ref<rn::Canvas> canvasGameOver;
    rn::Ref<rn::Canvas> canvasGamePlay;
    rn::Ref<rn::Canvas> canvasUI;  // shown once the ninja is placed
    rn::Ref<rn::Canvas> canvasGameSkils;
    rn::Ref<rn::Camera> gameCam;
    std::array<rn::Ref<rn::Image>, 3> star;
    rn::Ref<rn::Image> abilityIcon;
    rn::Ref<rn::Button> nextButton;  // shown unavailable when `Next` would be refused
    // Shipped levels, from the level catalogue: `Next` is refused on the last one.
    int levelCount = 0;
    // The field's own words, shown with its number until the ninja is placed.
    std::string levelTitle;
    std::string levelHint;
    int levelNumber = 0;  // a level file played by itself names its own; 0: the record's

    // State of the level; nothing of it is stored.
    AdRewardTipe currentAdTipe = AdRewardTipe::FreeGams;
    UIButtonTipe buttonTipe = UIButtonTipe::Menu;
    int currentLevel = 0;  // as shown and reported: the record's level + 1, 0 in training
    int jumpsCount = 0;
    int jumpsMax = 0;
    int usedJumps = 0;  // moves finished while moves remained
    int kunaiCount = 0;
    int bombCount = 0;
    int ricochetsCount = 0;
    int enemysCount = 0;
    int enemysDefeat = 0;  // since the last guard registered
    int coinsForJump = 0;  // pending from the current defeat, before the combo multiplier
    int coinsReward = 0;
    int allCoins = 0;
    int gem = 0;
    int gemsReward = 0;
    int stars = 0;
    int comboCount = 0;
    bool comboFlag = false;
    bool youWin = false;
    bool gameStart = false;
    bool trainingOver = false;  // the training's last lesson is done: only then can it be won

    // Handlers of the hub's events.
    void GetData(SaveObject record);
    void TurnOffLevelName();
    void SetUpCurrentAbility(AbilityTipe ability, Sprite icon);
    void UpdateJumpsCount(int jumps, int max);
    void UpdateKunaiCount(glm::vec3 target);
    void UpdateSmokeBombCount(bool activate);
    void UpdateEnemyCount(bool registered);
    void UpdateGamsCount(int gemsFound);
    void ShowGameResult(bool win, std::string reason);
    void SaveResult();
    void ButtonComand(UIButtonTipe command);
    void DoubleReward(AdRewardTipe kind);
    void CurrentAdTipe(AdRewardTipe kind);
    void LessonStarted(int lesson);

    // The result screen's commands.
    void Restart();
    void Menu();
    void Next();
    void RequestDoubleReward();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    // `Next` is refused after a loss and after the last level.
    bool NextIsOpen() const;
    // One taking of the record. The move, kunai and bomb counters are filled only on the first
    // taking and when a record is announced: the ninja refills its own counts at those times only.
    void TakeRecord(const SaveObject& record, bool refillCounters);
    void UpdateComboCount();
    void UpdateCoinsCount();
    void ShowCount(const std::string& what, int amount);
    void WinIfCleared();
    std::string LevelHeading() const;

    rn::Sequence GameResult(bool win);
    void CalculateStars(bool flag);
    void ButtonTipe();
    // Progress of one daily task at the level's end.
    static void ReportTask(SaveObject& record, const std::string& taskName, int amount);
    static void ReloadActiveScene();
    EventConnections subscriptions_;
};
