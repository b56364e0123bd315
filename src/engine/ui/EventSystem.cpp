/*
 * Turns each frame's pointer samples into calls on handler components. Every pointer id has a
 * track that remembers what it hovers and what each button pressed, and comparing the new sample
 * with that track yields the events. One raycast per sample finds the target, hover is settled
 * first and the buttons follow. Handlers can change the object tree, so tracks hold Refs and state
 * is updated before the handlers it concerns are called.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace rn {
namespace {

// The handlers of one object, taken before any is called so that a handler which adds or
// removes components does not disturb the walk.
template <class Handler>
std::vector<Ref<Component>> HandlersOn(const GameObject& object) {
    std::vector<Ref<Component>> found;
    for (const auto& component : object.components()) {
        if (component->isActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) {
            found.emplace_back(component.get());
        }
    }
    return found;
}

template <class Handler, class Call>
void Execute(GameObject* object, Call call) {
    if (!object) {
        return;
    }
    for (const Ref<Component>& ref : HandlersOn<Handler>(*object)) {
        Component* component = ref.Get();
        // Checked again because an earlier handler in this loop may have destroyed or disabled
        // this one.
        if (component && component->isActiveAndEnabled()) {
            call(*dynamic_cast<Handler*>(component));
        }
    }
}

// The object itself or its nearest parent with an enabled handler.
template <class Handler>
GameObject* HandlerObject(GameObject* object) {
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
        if (!HandlersOn<Handler>(t->gameObject()).empty()) {
            return &t->gameObject();
        }
    }
    return nullptr;
}

// Climbs from `a` until it meets `b` or something above it. If `a` is itself a parent of `b`, the
// answer is `a`; objects in separate trees give null.
GameObject* CommonAncestor(GameObject& a, GameObject& b) {
    for (Transform* t = &a.transform(); t; t = t->parent()) {
        if (t == &b.transform() || b.transform().IsChildOf(*t)) {
            return &t->gameObject();
        }
    }
    return nullptr;
}

}  // namespace

EventSystem::EventSystem() {
    current_ = this;
}

EventSystem::~EventSystem() {
    if (current_ == this) {
        current_ = nullptr;
    }
}

void EventSystem::EarlyUpdate() {
    samples_.clear();
    if (source_) {
        source_->CollectPointers(samples_);
    }
    Process(samples_);
}

void EventSystem::Process(const std::vector<PointerSample>& pointers) {
    for (const PointerSample& sample : pointers) {
        // Indexing creates an empty track for a pointer seen for the first time.
        ProcessPointer(tracks_[sample.pointerId], sample);
    }
    for (auto it = tracks_.begin(); it != tracks_.end();) {
        const int id = it->first;
        const bool present = std::any_of(pointers.begin(), pointers.end(), [id](const PointerSample& sample) {
            return sample.pointerId == id;
        });
        if (present) {
            ++it;
            continue;
        }
        Track& gone = it->second;
        // A sample at the last position with no buttons pressed releases whatever was held, so a
        // lifted finger can still click. Only then are the exits sent and the track dropped.
        ProcessPointer(gone, {id, gone.position, {}});
        ExitAll(gone, {gone.position, PointerButton::Left, id});
        it = tracks_.erase(it);
    }
}

void EventSystem::ProcessPointer(Track& track, const PointerSample& sample) {
    track.position = sample.position;
    const std::optional<UiRaycastResult> topmost = RaycastTopmost(sample.position);
    GameObject* target = topmost ? topmost->gameObject : nullptr;
    PointerEventData data{sample.position, PointerButton::Left, sample.pointerId};
    // Hover comes before the buttons, so an object newly under the pointer gets its enter before
    // its down.
    UpdateHover(track, target, data);
    for (std::size_t i = 0; i < track.buttons.size(); ++i) {
        data.button = static_cast<PointerButton>(i);
        UpdateButton(track.buttons[i], sample.pressed[i], target, data);
    }
}

void EventSystem::ExitAll(Track& track, const PointerEventData& data) {
    std::vector<Ref<GameObject>> hovered;
    // The list is taken out and the target reset first, so handlers run with the track already
    // cleared.
    hovered.swap(track.hovered);
    track.enterTarget.Reset();
    for (const Ref<GameObject>& object : hovered) {
        Execute<IPointerExitHandler>(object.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
}

void EventSystem::UpdateHover(Track& track, GameObject* target, const PointerEventData& data) {
    GameObject* old = track.enterTarget.Get();
    // Two nulls do not return early: the old target may have been destroyed while its parents
    // still wait in `hovered` for their exit.
    if (old == target && target) {
        return;
    }
    if (!old || !target) {
        ExitAll(track, data);
        old = nullptr;
    }
    if (!target) {
        return;
    }
    // Moving from button A to button B in one panel exits A and enters B; the panel is the shared
    // parent, where both walks stop, and hears nothing. Moving from the panel to A only enters A.
    GameObject* shared = old ? CommonAncestor(*old, *target) : nullptr;
    const Transform* stop = shared ? &shared->transform() : nullptr;
    for (Transform* t = old ? &old->transform() : nullptr; t && t != stop; t = t->parent()) {
        GameObject* leaving = &t->gameObject();
        std::erase(track.hovered, Ref<GameObject>(leaving));
        Execute<IPointerExitHandler>(leaving, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
    track.enterTarget = target;
    for (Transform* t = &target->transform(); t && t != stop; t = t->parent()) {
        GameObject* entering = &t->gameObject();
        track.hovered.emplace_back(entering);
        Execute<IPointerEnterHandler>(entering, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    }
}

void EventSystem::UpdateButton(ButtonTrack& button, bool pressed, GameObject* target,
                               const PointerEventData& data) {
    if (pressed && !button.down) {
        GameObject* downObject = HandlerObject<IPointerDownHandler>(target);
        GameObject* clickObject = HandlerObject<IPointerClickHandler>(target);
        // Without a down handler, the click handler's object is remembered to receive the up. A
        // press over nothing still sets `down` with empty targets, so dragging onto a button and
        // releasing there does not click it.
        button = {true, downObject ? downObject : clickObject, clickObject};
        Execute<IPointerDownHandler>(downObject, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    } else if (!pressed && button.down) {
        // Copied and cleared before any handler runs, so the button already counts as released
        // during the up and click calls.
        const ButtonTrack released = button;
        button = {};
        Execute<IPointerUpHandler>(released.press.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        // Looked up after the up event, so a click handler that OnPointerUp disabled is passed
        // over.
        GameObject* clickObject = HandlerObject<IPointerClickHandler>(target);
        if (clickObject && clickObject == released.clickTarget.Get()) {
            Execute<IPointerClickHandler>(clickObject,
                                          [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        }
    }
}

GameObject* EventSystem::hoveredObject(int pointerId) const {
    // Uses find, as asking about an unknown pointer must not create a track.
    const auto it = tracks_.find(pointerId);
    return it == tracks_.end() ? nullptr : it->second.enterTarget.Get();
}

}  // namespace rn
