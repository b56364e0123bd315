#include "game/camera/PlayerUI.h"

#include "engine/ui/Image.h"
#include "game/frame/EventSender.h"

void PlayerUI::OnEnable() {
    EventSender::playerDetected.Add(this, &PlayerUI::ShowInvisibleIcon);
}

void PlayerUI::OnDisable() {
    EventSender::playerDetected.Remove(this, &PlayerUI::ShowInvisibleIcon);
}

// Any one guard losing sight shows the icon, even while another still sees the ninja.
void PlayerUI::ShowInvisibleIcon(bool detected) {
    if (rn::Image* image = icon.Get()) {
        image->SetEnabled(!detected);
    }
}
