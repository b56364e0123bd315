#pragma once

#include <cstdint>
#include <memory>

// What a slot lets a connection do to it: take out the handler the connection stands for.
class EventSlotCore {
public:
    virtual ~EventSlotCore() = default;
    virtual void Disconnect(std::uint64_t handlerId) = 0;
};

// One handler's place in a slot, owned by whoever listens. Dropping it takes the handler out, so a
// listener that goes away cannot be called afterwards. It holds the slot weakly: a slot that is gone
// first leaves nothing to take out.
class EventConnection {
public:
    EventConnection() = default;
    EventConnection(std::weak_ptr<EventSlotCore> slot, std::uint64_t handlerId)
        : slot_(std::move(slot)), handlerId_(handlerId) {}
    EventConnection(EventConnection&& other) noexcept
        : slot_(std::move(other.slot_)), handlerId_(other.handlerId_) {
        other.slot_.reset();
    }
    EventConnection& operator=(EventConnection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            slot_ = std::move(other.slot_);
            handlerId_ = other.handlerId_;
            other.slot_.reset();
        }
        return *this;
    }
    EventConnection(const EventConnection&) = delete;
    EventConnection& operator=(const EventConnection&) = delete;
    ~EventConnection() { Disconnect(); }

    void Disconnect() {
        if (std::shared_ptr<EventSlotCore> slot = slot_.lock()) {
            slot->Disconnect(handlerId_);
        }
        slot_.reset();
    }

private:
    std::weak_ptr<EventSlotCore> slot_;
    std::uint64_t handlerId_ = 0;
};
