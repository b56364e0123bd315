#pragma once

#include <cstdint>
#include <string>

namespace rn {

// Base of everything the engine can destroy (game objects and components). Each object owns a
// slot in a process-wide table; `Ref` handles name a slot plus its generation, so a destroyed
// object reads as missing instead of dangling.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    std::uint32_t SlotIndex() const { return slot_; }
    std::uint32_t Generation() const { return generation_; }

    // Looks a slot up; nullptr when the object there is gone or the slot was reused.
    static Object* Lookup(std::uint32_t slot, std::uint32_t generation);
    // Number of live objects; tests use it to prove that nothing leaks.
    static std::size_t LiveCount();

private:
    std::string name_;
    std::uint32_t slot_;
    std::uint32_t generation_;
};

// A checked handle to an object that may be destroyed. Cheap to copy; never owns.
template <class T>
class Ref {
public:
    static constexpr std::uint32_t kNoSlot = 0xFFFFFFFFu;

    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {  // NOLINT: implicit on purpose, like a pointer
        if (object) {
            slot_ = object->SlotIndex();
            generation_ = object->Generation();
        }
    }

    T* Get() const {
        if (slot_ == kNoSlot) {
            return nullptr;
        }
        return static_cast<T*>(Object::Lookup(slot_, generation_));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    bool operator==(const Ref& other) const {
        return slot_ == other.slot_ && generation_ == other.generation_;
    }
    void Reset() { slot_ = kNoSlot; }

private:
    std::uint32_t slot_ = kNoSlot;
    std::uint32_t generation_ = 0;
};

}  // namespace rn
