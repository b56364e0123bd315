/*
 * Compares the image's sprite with the remembered mute state in every LateUpdate, setting it only
 * when they differ.
 */
#include "game/audio/MuteStateIcon.h"

#include "engine/ui/Image.h"
#include "game/audio/SoundManager.h"

void MuteStateIcon::LateUpdate() {
    rn::Image* image = symbol.Get();
    if (!image) {
        return;
    }
    const rn::Sprite& wanted = SoundManager::IsMuted() ? muted : soundOn;
    if (!(image->sprite() == wanted)) {
        image->SetSprite(wanted);
    }
}
