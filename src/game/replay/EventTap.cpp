#include "game/replay/EventTap.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/frame/EventSender.h"
#include "game/replay/EventPayloadJson.h"

// Every slot of the hub, in slot order; the names and the listeners both come from this list.
#define RN_EVENT_SLOTS(X)                                                                                   \
    X(saveData)                                                                                             \
    X(saveResult)                                                                                           \
    X(receivData)                                                                                           \
    X(deleteData)                                                                                           \
    X(updateData) X(receiveHitPoint) X(receiveJump) X(receiveTabIndex) X(extraCrystal) X(receiveBounds)     \
        X(fieldOfView) X(playerInstalled) X(playerIsTrapped) X(reInstantiatePlayer) X(levelReady)           \
            X(enemyInit) X(gameOver) X(playerDetected) X(receiveGroundLoss) X(openStartWindow)              \
                X(receiveAbility) X(receivePosition) X(kunaiInstalled) X(smokeBombInstalled) X(kunaiThrown) \
                    X(pause) X(showGameResult) X(playerCamera) X(receiveEnvironment) X(newScrollAvailable)  \
                        X(noElectricity) X(drop) X(inputReceived) X(showTutorial) X(shakeCamera)            \
                            X(cameraZoomRotate) X(receivePrompt) X(confettiPlay) X(receiveAttackAnim)       \
                                X(receiveMoveAnim) X(receiveDustAnim) X(receiveFallingSound)                \
                                    X(receiveWinSound) X(receiveNoiseSound) X(receiveAhSound)               \
                                        X(receiveButtonSound) X(receiveScrollSound) X(soundMute)            \
                                            X(receiveStepSound) X(receiveUISound) X(receiveCurrentTab)      \
                                                X(receiveScrollInfo) X(receiveScrollName)                   \
                                                    X(updateScrollInfo) X(buyScroll) X(getScrollForAd)      \
                                                        X(scrollUpdatePrice) X(spawnIcons)                  \
                                                            X(showWarningMassage) X(buttonTipe)             \
                                                                X(showInGamePopUp) X(showAd) X(awardIssuing)

class EventTap::Listener {
public:
    virtual ~Listener() = default;
};

namespace {

template <class... Args>
class SlotListener final : public EventTap::Listener {
public:
    SlotListener(std::string_view name, EventSlot<Args...>& slot, std::vector<RaisedEvent>& raised,
                 const EventTap& tap)
        : name_(name), slot_(slot), raised_(raised), tap_(tap) {
        slot_.Add(this, &SlotListener::Heard);
    }
    ~SlotListener() override { slot_.Remove(this, &SlotListener::Heard); }

    void Heard(Args... args) {
        if (!tap_.Keeps(name_)) {
            return;
        }
        raised_.push_back({rn::Time::frameCount, name_, nlohmann::json::array({PayloadJson(args)...})});
    }

private:
    std::string_view name_;
    EventSlot<Args...>& slot_;
    std::vector<RaisedEvent>& raised_;
    const EventTap& tap_;
};

template <class... Args>
std::unique_ptr<EventTap::Listener> Listen(std::string_view name, EventSlot<Args...>& slot,
                                           std::vector<RaisedEvent>& raised, const EventTap& tap) {
    return std::make_unique<SlotListener<Args...>>(name, slot, raised, tap);
}

}  // namespace

EventTap::EventTap() {
#define RN_LISTEN(slot) listeners_.push_back(Listen(#slot, EventSender::slot, raised_, *this));
    RN_EVENT_SLOTS(RN_LISTEN)
#undef RN_LISTEN
}

EventTap::~EventTap() = default;

void EventTap::KeepOnly(const std::vector<std::string_view>& names) {
    kept_.emplace();
    // Kept as the hub's own names, which outlive every caller's text.
    for (const std::string_view event : EventNames()) {
        if (std::find(names.begin(), names.end(), event) != names.end()) {
            kept_->insert(event);
        }
    }
}

const std::vector<std::string_view>& EventTap::EventNames() {
#define RN_NAME(slot) #slot,
    static const std::vector<std::string_view> names = {RN_EVENT_SLOTS(RN_NAME)};
#undef RN_NAME
    return names;
}

bool EventTap::IsEvent(std::string_view name) {
    const auto& names = EventNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}
