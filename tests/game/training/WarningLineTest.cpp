/*
 * Builds the warning line under a bare canvas and drives it by raising showWarningMassage, then
 * reads the background and text from the WarningManager. The event carries an optional string, and
 * the tests keep no text apart from empty text, both on screen and in the payload that EventTap
 * records.
 */
#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "GameFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/EventSender.h"
#include "game/hud/WarningManager.h"
#include "game/replay/EventTap.h"
#include "game/scenes/WarningLine.h"

namespace training_test {
namespace {

class WarningLine : public rn::test::GameFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first, since the objects below are created in the world it
        // prepares.
        GameFixture::SetUp();
        rn::GameObject* hud = rn::GameObject::Create("CanvasGamePlay");
        rn::RequireRectTransform(*hud);
        hud->AddComponent<rn::Canvas>();
        manager = &BuildWarningLine(hud->transform());
        RunFrames(1);
    }

    bool BackgroundShown() const { return manager->bgImage->enabled(); }
    const std::string& Shown() const { return manager->warningText->text(); }

    WarningManager* manager = nullptr;
};

TEST_F(WarningLine, StartsHidden) {
    EXPECT_FALSE(BackgroundShown());
    EXPECT_EQ(Shown(), "");
}

struct Warning {
    std::optional<std::string> message;
    bool background;
    std::string text;
};

TEST_F(WarningLine, AnyTextEvenAnEmptyOneShowsTheBackgroundAndNoTextHidesIt) {
    // The rows run in order on one warning line. The hide between the two shows matters: without
    // it the background would still be on from the first warning, and the empty text would prove
    // nothing.
    const Warning warnings[] = {
        {"Too close to a guard", true, "Too close to a guard"},
        {std::nullopt, false, ""},
        {"", true, ""},
        {std::nullopt, false, ""},
    };
    for (const Warning& warning : warnings) {
        EventSender::showWarningMassage.Raise(warning.message);
        EXPECT_EQ(BackgroundShown(), warning.background) << warning.message.value_or("(no text)");
        EXPECT_EQ(Shown(), warning.text);
    }
}

TEST_F(WarningLine, ScriptsTellNoTextFromAnEmptyOne) {
    // Has to be alive before the first Raise in order to record it.
    const EventTap tap;
    EventSender::showWarningMassage.Raise(std::string());
    EventSender::showWarningMassage.Raise(std::nullopt);
    ASSERT_EQ(tap.raised().size(), 2u);
    EXPECT_EQ(tap.raised()[0].payload, nlohmann::json::array({""}));
    // No text becomes a JSON null inside the array, not an empty array, so the payload has one
    // element in both cases.
    EXPECT_EQ(tap.raised()[1].payload, nlohmann::json::array({nullptr}));
}

}  // namespace
}  // namespace training_test
