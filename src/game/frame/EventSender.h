/*
 * Declares the game's events as static slots, so a sender and its listeners need to know this
 * class but not each other. A component adds a method to a slot, a sender calls Raise, and the
 * handlers run before Raise returns. Slots keep plain instance pointers and do not watch
 * lifetimes, so a handler must be removed before its component is gone. A handler added twice runs
 * twice and takes two removals.
 */
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string>

#include "game/frame/AbilityTipe.h"
#include "game/frame/AdRewardTipe.h"
#include "game/frame/EnvironmentTipe.h"
#include "game/frame/EventSlot.h"
#include "game/frame/IconTipe.h"
#include "game/frame/ScrollsName.h"
#include "game/frame/SoundTipe.h"
#include "game/frame/Sprite.h"
#include "game/frame/UIButtonTipe.h"
#include "game/save/SaveObject.h"

// The hub through which components talk: every event of the game, live for the whole run.
// Components add their handlers in OnEnable and remove them in OnDisable.
class EventSender {
public:
    // There is one set of slots for the whole program, reached through the class name, so an
    // object of it would hold nothing.
    EventSender() = delete;

    static inline EventSlot<> saveData;
    static inline EventSlot<> saveResult;
    // A handler that takes the record by value works on a copy, so its changes reach neither the
    // sender nor the other handlers.
    static inline EventSlot<SaveObject> receivData;
    static inline EventSlot<> deleteData;
    static inline EventSlot<> updateData;
    // This slot and receiveJump carry the same types, so the compiler accepts a handler on the
    // wrong one or with its two numbers swapped.
    static inline EventSlot<int, int> receiveHitPoint;  // last route point index, reflections allowed
    static inline EventSlot<int, int> receiveJump;      // moves left, moves at start
    static inline EventSlot<int> receiveTabIndex;
    // The number of gems to add: picking up a treasure raises 3 here.
    static inline EventSlot<int> extraCrystal;
    static inline EventSlot<float, float> receiveBounds;  // size x, size z
    static inline EventSlot<float> fieldOfView;
    // Guards look the player up by tag when this is raised, so the tagged object must already
    // exist then.
    static inline EventSlot<> playerInstalled;
    static inline EventSlot<> playerIsTrapped;
    static inline EventSlot<> reInstantiatePlayer;
    static inline EventSlot<> levelReady;
    static inline EventSlot<bool> enemyInit;              // true: a guard started; false: defeated
    static inline EventSlot<bool, std::string> gameOver;  // win, reason
    static inline EventSlot<bool> playerDetected;
    static inline EventSlot<bool> receiveGroundLoss;  // on surface
    static inline EventSlot<int> openStartWindow;
    static inline EventSlot<AbilityTipe, Sprite> receiveAbility;
    // Guards judge the distance themselves: with 5, one 4.9 away reacts and one exactly 5 away
    // does not.
    static inline EventSlot<glm::vec3, float> receivePosition;  // noise position, heard within
    static inline EventSlot<glm::vec3> kunaiInstalled;          // target
    // False means that the smoke has ended; guards ignore true, and on false may start their meter
    // again if the ninja is near.
    static inline EventSlot<bool> smokeBombInstalled;
    static inline EventSlot<bool> kunaiThrown;
    static inline EventSlot<bool> pause;
    static inline EventSlot<> showGameResult;
    static inline EventSlot<> playerCamera;
    static inline EventSlot<EnvironmentTipe> receiveEnvironment;
    static inline EventSlot<> newScrollAvailable;
    static inline EventSlot<> noElectricity;
    static inline EventSlot<> drop;
    static inline EventSlot<glm::vec2> inputReceived;
    static inline EventSlot<> showTutorial;
    static inline EventSlot<> shakeCamera;
    static inline EventSlot<> cameraZoomRotate;
    static inline EventSlot<int> receivePrompt;
    static inline EventSlot<> confettiPlay;
    static inline EventSlot<> receiveAttackAnim;
    static inline EventSlot<bool> receiveMoveAnim;
    static inline EventSlot<bool> receiveDustAnim;
    static inline EventSlot<> receiveFallingSound;
    static inline EventSlot<> receiveWinSound;
    static inline EventSlot<> receiveNoiseSound;
    static inline EventSlot<> receiveAhSound;
    static inline EventSlot<> receiveButtonSound;
    static inline EventSlot<> receiveScrollSound;
    static inline EventSlot<bool> soundMute;
    static inline EventSlot<bool> receiveStepSound;
    static inline EventSlot<SoundTipe> receiveUISound;
    static inline EventSlot<bool> receiveCurrentTab;
    // name, opened, price, icon, record, description, unlock level
    static inline EventSlot<ScrollsName, bool, int, Sprite, SaveObject, std::string, int> receiveScrollInfo;
    static inline EventSlot<ScrollsName> receiveScrollName;
    static inline EventSlot<ScrollsName> updateScrollInfo;
    static inline EventSlot<ScrollsName, int> buyScroll;  // scroll, price
    static inline EventSlot<ScrollsName> getScrollForAd;
    static inline EventSlot<int> scrollUpdatePrice;
    static inline EventSlot<IconTipe, int, glm::vec2, glm::vec2> spawnIcons;  // kind, count, start, end
    static inline EventSlot<std::optional<std::string>> showWarningMassage;   // no text clears it
    static inline EventSlot<UIButtonTipe> buttonTipe;
    static inline EventSlot<AdRewardTipe, std::string, Sprite> showInGamePopUp;
    static inline EventSlot<AdRewardTipe> showAd;
    static inline EventSlot<AdRewardTipe> awardIssuing;
};
