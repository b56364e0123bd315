#include "game/camera/PlayerUI.h"

#include "engine/ui/Image.h"
#include "game/frame/EventSender.h"

void PlayerUI::OnEnable() {
    subscriptions_.Connect(EventSender::playerDetected, this, &PlayerUI::ShowInvisibleIcon);
}

void PlayerUI::OnDisable() {
    subscriptions_.DisconnectAll();
}

// Any one guard losing sight shows the icon, even while another still sees the ninja.
void PlayerUI::ShowInvisibleIcon(bool detected) {
    if (rn::Image* image = icon.Get()) {
        image->SetEnabled(!detected);
    }
}
