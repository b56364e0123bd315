#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

// One raise of an event of the hub, as scripts see it.
struct RaisedEvent {
    std::uint64_t frame = 0;  // rn::Time::frameCount at the raise
    std::string_view name;    // the slot's name in EventSender
    nlohmann::json payload;   // the arguments in order, as an array (see PayloadJson)
};

// Hears every event of the hub while it lives and keeps each raise as it hears it. Made before the
// game's components, it hears each raise before they do, so a raise that a handler makes comes
// after the raise that handler was answering.
class EventTap {
public:
    EventTap();
    ~EventTap();
    EventTap(const EventTap&) = delete;
    EventTap& operator=(const EventTap&) = delete;

    const std::vector<RaisedEvent>& raised() const { return raised_; }

    // From now on keeps only raises of these events: a long run would otherwise hold every raise
    // of every frame with its payload. Names that are not events are ignored.
    void KeepOnly(const std::vector<std::string_view>& names);
    bool Keeps(std::string_view event) const { return !kept_ || kept_->contains(event); }

    // Every event of the hub, in slot order.
    static const std::vector<std::string_view>& EventNames();
    static bool IsEvent(std::string_view name);

    class Listener;

private:
    std::vector<RaisedEvent> raised_;
    std::optional<std::set<std::string_view, std::less<>>> kept_;  // nothing: every event
    std::vector<std::unique_ptr<Listener>> listeners_;
};
