/*
 * Listens to the slots of EventSender and turns their raises into a list of RaisedEvent records.
 * The constructor connects one listener per slot; a raise runs that listener, which asks the tap
 * whether the event is kept and then appends to the tap's shared raised_. KeepOnly changes that
 * answer for later raises.
 */
#include "game/replay/EventTap.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/frame/EventSender.h"
#include "game/replay/EventPayloadJson.h"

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
        : name_(name), raised_(raised), tap_(tap), connection_(slot.Connect(this, &SlotListener::Heard)) {}

    void Heard(Args... args) {
        if (!tap_.Keeps(name_)) {
            return;
        }
        // An event without arguments gives an empty array, not null.
        raised_.push_back({rn::Time::frameCount, name_, nlohmann::json::array({PayloadJson(args)...})});
    }

private:
    std::string_view name_;
    std::vector<RaisedEvent>& raised_;
    const EventTap& tap_;
    // Declared last, so the slot is connected once the other members are set.
    EventConnection connection_;
};

// Deduces Args from the slot, which ForEachSlot hands over as a plain auto.
template <class... Args>
std::unique_ptr<EventTap::Listener> Listen(std::string_view name, EventSlot<Args...>& slot,
                                           std::vector<RaisedEvent>& raised, const EventTap& tap) {
    return std::make_unique<SlotListener<Args...>>(name, slot, raised, tap);
}

}  // namespace

EventTap::EventTap() {
    EventSender::ForEachSlot([this](std::string_view name, auto& slot) {
        listeners_.push_back(Listen(name, slot, raised_, *this));
    });
}

// Defined here, where Listener is a complete type, as unique_ptr needs to destroy it.
EventTap::~EventTap() = default;

void EventTap::KeepOnly(const std::vector<std::string_view>& names) {
    // An empty `names` leaves an empty set, which keeps nothing.
    kept_.emplace();
    // Kept as the hub's own names, which outlive every caller's text.
    for (const std::string_view event : EventNames()) {
        if (std::find(names.begin(), names.end(), event) != names.end()) {
            kept_->insert(event);
        }
    }
}

const std::vector<std::string_view>& EventTap::EventNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        EventSender::ForEachSlot([&all](std::string_view name, const auto&) { all.push_back(name); });
        return all;
    }();
    return names;
}

bool EventTap::IsEvent(std::string_view name) {
    const auto& names = EventNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}
