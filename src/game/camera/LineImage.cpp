/*
 * Restyles one material from two independent events: the ability picks the texture, the ground
 * probe the colour. Whichever event comes first makes Material() fetch the line's instance, and
 * both then work on that cached one, so neither undoes the other's change.
 */
#include "game/camera/LineImage.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "game/frame/EventSender.h"

void LineImage::OnEnable() {
    subscriptions_.Connect(EventSender::receiveAbility, this, &LineImage::SetUpMatTexture);
    subscriptions_.Connect(EventSender::receiveGroundLoss, this, &LineImage::LineColor);
}

void LineImage::OnDisable() {
    subscriptions_.DisconnectAll();
}

rn::Material* LineImage::Material() {
    if (!lineMaterial) {
        if (rn::LineRenderer* line = lineRenderer.Get()) {
            lineMaterial = line->materialInstance();
        }
    }
    return lineMaterial.get();
}

void LineImage::SetUpMatTexture(AbilityTipe ability, Sprite) {
    rn::Material* material = Material();
    if (!material) {
        return;
    }
    switch (ability) {
        case AbilityTipe::Knife:
            material->SetMainTexture(kunaiTex);
            break;
        case AbilityTipe::Attack:
            material->SetMainTexture(dashTex);
            break;
        // Leaves the texture alone but still reaches SetMaterial below, so the line keeps using
        // the cached material.
        case AbilityTipe::SmokeBomb:
            break;
    }
    lineRenderer->SetMaterial(lineMaterial);
}

void LineImage::LineColor(bool onSurface) {
    if (rn::Material* material = Material()) {
        material->SetColor(onSurface ? kOnGround : kOffGround);
    }
}
