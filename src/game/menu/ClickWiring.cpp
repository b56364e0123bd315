/*
 * Stores the number AddListener returns beside its button, so Clear removes these handlers and no
 * others. A button that is gone by then is skipped.
 */
#include "game/menu/ClickWiring.h"

#include "engine/ui/Button.h"

void ClickWiring::Add(const rn::Ref<rn::Button>& button, std::function<void()> handler) {
    if (rn::Button* target = button.Get()) {
        wires_.push_back({button, target->onClick().AddListener(std::move(handler))});
    }
}

void ClickWiring::Clear() {
    for (const Wire& wire : wires_) {
        if (rn::Button* button = wire.button.Get()) {
            button->onClick().RemoveListener(wire.listener);
        }
    }
    wires_.clear();
}
