#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "game/frame/AbilityTipe.h"
#include "game/frame/AdRewardTipe.h"
#include "game/frame/EnvironmentTipe.h"
#include "game/frame/EventSlot.h"
#include "game/frame/IconTipe.h"
#include "game/frame/ScrollsName.h"
#include "game/frame/SoundTipe.h"
#include "game/frame/Sprite.h"
#include "game/frame/UIButtonTipe.h"

// The save record belongs to the save folder, above this one; the hub only passes it along.
struct SaveObject;

// Every event of the game, in the hub's order: the name, then the payload's types. The hub's slots,
// the replay's event names and its listeners all come from this one list.
#define RN_GAME_EVENTS(X)                                                            \
    X(saveData)                                                                      \
    X(saveResult)                                                                    \
    X(receivData, SaveObject)                                                        \
    X(deleteData)                                                                    \
    X(updateData)                                                                    \
    X(receiveHitPoint, int, int) /* last route point index, reflections allowed */   \
    X(receiveJump, int, int)     /* moves left, moves at start */                    \
    X(receiveTabIndex, int)                                                          \
    X(extraCrystal, int)                                                             \
    X(receiveBounds, float, float) /* size x, size z */                              \
    X(fieldOfView, float)                                                            \
    X(playerInstalled)                                                               \
    X(playerIsTrapped)                                                               \
    X(reInstantiatePlayer)                                                           \
    X(levelReady)                                                                    \
    X(enemyInit, bool)             /* true: a guard started; false: defeated */      \
    X(gameOver, bool, std::string) /* win, reason */                                 \
    X(playerDetected, bool)                                                          \
    X(receiveGroundLoss, bool) /* on surface */                                      \
    X(openStartWindow, int)                                                          \
    X(receiveAbility, AbilityTipe, Sprite)                                           \
    X(receivePosition, glm::vec3, float) /* noise position, heard within */          \
    X(kunaiInstalled, glm::vec3)         /* target */                                \
    X(smokeBombInstalled, bool)                                                      \
    X(kunaiThrown, bool)                                                             \
    X(pause, bool)                                                                   \
    X(showGameResult)                                                                \
    X(playerCamera)                                                                  \
    X(receiveEnvironment, EnvironmentTipe)                                           \
    X(newScrollAvailable)                                                            \
    X(noElectricity)                                                                 \
    X(drop)                                                                          \
    X(inputReceived, glm::vec2)                                                      \
    X(showTutorial)                                                                  \
    X(shakeCamera)                                                                   \
    X(cameraZoomRotate)                                                              \
    X(receivePrompt, int)                                                            \
    X(confettiPlay)                                                                  \
    X(receiveAttackAnim)                                                             \
    X(receiveMoveAnim, bool)                                                         \
    X(receiveDustAnim, bool)                                                         \
    X(receiveFallingSound)                                                           \
    X(receiveWinSound)                                                               \
    X(receiveNoiseSound)                                                             \
    X(receiveAhSound)                                                                \
    X(receiveButtonSound)                                                            \
    X(receiveScrollSound)                                                            \
    X(soundMute, bool)                                                               \
    X(receiveStepSound, bool)                                                        \
    X(receiveUISound, SoundTipe)                                                     \
    X(receiveCurrentTab, bool)                                                       \
    X(receiveScrollInfo, ScrollsName, bool, int, Sprite, SaveObject, std::string,    \
      int) /* name, opened, price, icon, record, description, unlock level */        \
    X(receiveScrollName, ScrollsName)                                                \
    X(updateScrollInfo, ScrollsName)                                                 \
    X(buyScroll, ScrollsName, int) /* scroll, price */                               \
    X(getScrollForAd, ScrollsName)                                                   \
    X(scrollUpdatePrice, int)                                                        \
    X(spawnIcons, IconTipe, int, glm::vec2, glm::vec2) /* kind, count, start, end */ \
    X(showWarningMassage, std::optional<std::string>)  /* no text clears it */       \
    X(buttonTipe, UIButtonTipe)                                                      \
    X(showInGamePopUp, AdRewardTipe, std::string, Sprite)                            \
    X(showAd, AdRewardTipe)                                                          \
    X(awardIssuing, AdRewardTipe)

// The hub through which components talk: every event of the game, live for the whole run.
// Components connect their handlers in OnEnable and drop them in OnDisable.
class EventSender {
public:
    EventSender() = delete;

#define RN_EVENT_SLOT(name, ...) static inline EventSlot<__VA_ARGS__> name;
    RN_GAME_EVENTS(RN_EVENT_SLOT)
#undef RN_EVENT_SLOT

    // Calls visit(name, slot) for every slot, in the list's order.
    template <class Visit>
    static void ForEachSlot(Visit&& visit) {
#define RN_VISIT_SLOT(name, ...) visit(std::string_view(#name), name);
        RN_GAME_EVENTS(RN_VISIT_SLOT)
#undef RN_VISIT_SLOT
    }
};
