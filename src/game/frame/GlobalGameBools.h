#pragma once

#include "engine/core/Component.h"
#include "game/frame/EventConnections.h"

// The game's shared flags. They belong to the class and keep their values across scene loads; the
// component on the menu and game scenes resets most of them when the field is ready or the menu starts.
class GlobalGameBools : public rn::Component {
public:
    static inline bool gameInTest = true;
    static inline bool pause = false;
    static inline bool gameIsOver = false;
    static inline bool invisible = false;
    static inline bool searchLightAlarm = false;
    static inline bool kunaiAbility = false;
    static inline bool smokeAbility = false;
    static inline bool infiniteAbility = false;
    static inline bool LevelListIsReady = false;
    static inline bool scrollListIsReady = false;
    static inline bool reInstantiatePlayer = false;
    static inline bool scrollIsFound = false;
    static inline bool playerOnSurface = false;
    static inline bool uiActive = false;
    static inline bool isMobilePlatform = false;
    static inline bool trainLevel = false;
    static inline int opendScrollsNumber = 0;

    // Back to the state a level or the menu starts from; the platform, the training choice and
    // the found scroll are kept.
    static void SetUpBools();
    // The value the reset gives gameInTest: true hides every offer paid for by an advertisement.
    // Only the developer switch that grants rewards at once shows them, so they can be played.
    static void SetAdOffersHidden(bool hidden);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline bool adOffersHidden_ = true;
    EventConnections subscriptions_;
};
