#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace rn {
class Button;
class Text;
}  // namespace rn

// What a shop shows when a purchase cannot be paid: its price in a warning colour beforehand, and
// on a try a word of why for a moment while the buy button gives a short shake.
class PurchaseRefusal : public rn::Component {
public:
    static constexpr float kWordsSeconds = 2.0f;

    rn::Ref<rn::Button> buyButton;
    rn::Ref<rn::Text> price;
    rn::Ref<rn::Text> words;
    glm::vec4 priceColor{1.0f};
    glm::vec4 shortColor{1.0f, 0.42f, 0.36f, 1.0f};

    void ShowPrice(bool affordable);
    void Refuse(const std::string& why);

protected:
    void LateUpdate() override;

private:
    double wordsUntil_ = 0.0;
};
