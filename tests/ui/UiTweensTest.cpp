/*
 * Drives fill, colour and fade tweens on an Image by stepping frames, then checks the values they
 * leave. The cases cover running to the end, losing the target midway and being killed.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace rn::test {
namespace {

class UiTweens : public UiFixture {
protected:
    Image& MakeImage() {
        Canvas& canvas = MakeCanvas();
        return MakeElement("image", canvas, {0, 0}, {100, 100}).gameObject().AddComponent<Image>();
    }
};

TEST_F(UiTweens, FillColourAndFadeReachTheirEnds) {
    Image& image = MakeImage();
    image.SetFillAmount(0.0f);
    image.SetColor({1, 1, 1, 1});
    // Linear easing makes the midpoint predictable: the bounds hold if 16 frames span 0.15 to 0.35
    // s of the 0.5 s.
    Tweens::FillAmount(image, 1.0f, 0.5f).SetEase(Ease::Linear);
    RunFrames(16);
    EXPECT_GT(image.fillAmount(), 0.3f);
    EXPECT_LT(image.fillAmount(), 0.7f);
    RunFrames(16);
    EXPECT_FLOAT_EQ(image.fillAmount(), 1.0f);

    Tweens::Color(image, {1, 0, 0, 1}, 0.2f);
    RunFrames(20);
    EXPECT_EQ(image.color(), glm::vec4(1, 0, 0, 1));

    Tweens::Fade(image, 0.0f, 0.2f);
    RunFrames(20);
    // Red survives from the colour tween, so the fade must touch alpha alone.
    EXPECT_EQ(image.color(), glm::vec4(1, 0, 0, 0));
}

TEST_F(UiTweens, TweenOfADestroyedImageEndsQuietly) {
    Image& image = MakeImage();
    bool completed = false;
    const Tween fill = Tweens::FillAmount(image, 0.0f, 1.0f).OnComplete([&] { completed = true; });
    RunFrames(2);
    Destroy(&image.gameObject());
    // Long enough that a surviving 1 s tween would have completed and set the flag.
    RunFrames(70);
    EXPECT_FALSE(fill.IsActive());
    EXPECT_FALSE(completed);
}

TEST_F(UiTweens, KillingTheGraphicsTweensStopsThem) {
    Image& image = MakeImage();
    image.SetColor({1, 1, 1, 1});
    Tweens::Fade(image, 0.0f, 1.0f);
    RunFrames(2);
    Tweens::Kill(image);
    const float alpha = image.color().w;
    RunFrames(10);
    EXPECT_EQ(image.color().w, alpha);
    // Without this, a fade that never started would pass the equality check.
    EXPECT_LT(alpha, 1.0f);
}

}  // namespace
}  // namespace rn::test
