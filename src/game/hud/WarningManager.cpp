/*
 * Keeps the warning line in step with an event: while the component is enabled, each raised
 * message sets the text and the background together, and Awake clears both through the same
 * method.
 */
#include "game/hud/WarningManager.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/EventSender.h"

void WarningManager::Awake() {
    ShowWarning(std::nullopt);
}

void WarningManager::OnEnable() {
    subscriptions_.Connect(EventSender::showWarningMassage, this, &WarningManager::ShowWarning);
}

void WarningManager::OnDisable() {
    subscriptions_.DisconnectAll();
}

void WarningManager::ShowWarning(std::optional<std::string> message) {
    if (rn::Text* text = warningText.Get()) {
        text->SetText(message.value_or(""));
    }
    if (rn::Image* background = bgImage.Get()) {
        background->SetEnabled(message.has_value());
    }
}
