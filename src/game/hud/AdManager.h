#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The advertisement broker. It shows no advertisements; on every platform but the web player its
// start is what leaves the loading scene for the menu.
class AdManager : public rn::Component {
public:
    static inline rn::Ref<AdManager> instance;

    void ShowMidgamedAd();

protected:
    void Awake() override;
    void Start() override;
};
