/*
 * Builds a small interface of nested, hidden, covered and equally named elements, then checks how
 * an address resolves to one of them, how an element's state is read, and how the script runner
 * judges such a state within a window of frames. SetUp lays boxes on the canvas that ProbeScene
 * provides and runs one frame. The tests then look elements up by address and change the live
 * scene between reads. The order in which boxes are created matters, because the indexes in
 * addresses count namesakes in that order.
 */
#include <gmock/gmock.h>

#include "ProbeScene.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/replay/InterfaceElements.h"
#include "game/replay/ScriptRunner.h"

namespace rn::test {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// On the probe's canvas: three task rows with a "Collect" button each, a shop (switched off) and
// the main screen each with a "Buy", an "Offer" panel holding an "Offer" label, and two "Play"
// buttons of which the first lies under a cover.
class InterfaceElements : public ProbeScene {
protected:
    // The base SetUp has to come first: the canvas looked up on the next line is dereferenced
    // without a check.
    void SetUp() override {
        ProbeScene::SetUp();
        Transform& canvas = GameObject::Find("Canvas")->transform();
        Transform& tasks = Box("Tasks", canvas, {0.0f, 0.0f}, {900.0f, 600.0f}).transform();
        for (int row = 0; row < 3; ++row) {
            // Row centres land at y = 180, 0 and -180, and a height of 150 leaves gaps of 30, so
            // the rows do not overlap. Addresses count from 1, so row 0 is "Row[1]".
            Transform& line = Box("Row", tasks, {0.0f, 180.0f - 180.0f * row}, {900.0f, 150.0f}).transform();
            GameObject& collect = Box("Collect", line, {300.0f, 0.0f}, {170.0f, 90.0f});
            collect.AddComponent<Button>();
            Label("Caption", collect.transform(), "Collect");
        }
        GameObject& shop = Box("Shop", canvas, {0.0f, 0.0f}, {600.0f, 400.0f}, false);
        shop.AddComponent<Canvas>().SetEnabled(false);
        // Created before the main screen's "Buy", so it counts as the first match for "Buy" below
        // the canvas. That is why the other one is addressed as "Canvas/Buy[2]" although it has no
        // sibling of that name.
        Box("Buy", shop.transform(), {0.0f, -100.0f}, {300.0f, 110.0f}).AddComponent<Button>();
        Box("Buy", canvas, {-500.0f, -250.0f}, {200.0f, 80.0f}).AddComponent<Button>();
        Transform& offer = Box("Offer", canvas, {500.0f, -250.0f}, {200.0f, 100.0f}).transform();
        Label("Offer", offer, "50 coins");
        Box("Play", canvas, {500.0f, 250.0f}, {100.0f, 60.0f}).AddComponent<Button>();
        // Spans x from 425 to 575, which hides the first "Play" (450 to 550) and leaves the second
        // (250 to 350) clear.
        Box("Cover", canvas, {500.0f, 250.0f}, {150.0f, 100.0f});
        Box("Play", canvas, {300.0f, 250.0f}, {100.0f, 60.0f}).AddComponent<Button>();
        RunFrames(1);
    }

    // With drawn false the object gets a rectangle but no Image, so what it shows is up to the
    // caller.
    static GameObject& Box(const std::string& name, Transform& parent, glm::vec2 position, glm::vec2 size,
                           bool drawn = true) {
        GameObject* box = GameObject::Create(name, &parent);
        RectTransform& layout = RequireRectTransform(*box);
        layout.SetSizeDelta(size);
        layout.SetAnchoredPosition(position);
        if (drawn) {
            box->AddComponent<Image>();
        }
        return *box;
    }

    static Text& Label(const std::string& name, Transform& parent, const std::string& text) {
        GameObject& label = Box(name, parent, {0.0f, 0.0f}, {160.0f, 60.0f}, false);
        Text& shown = label.AddComponent<Text>();
        shown.SetText(text);
        shown.SetRaycastTarget(false);
        return shown;
    }

    // Folds both outcomes of a lookup into one string, so a single comparison covers the element
    // found or the error text. The default use, Read, treats covered and uncovered namesakes
    // alike.
    static std::string Found(const std::string& address, ElementUse use = ElementUse::Read) {
        const ElementLookup found = FindInterfaceElement(address, use);
        return found.element ? InterfaceElementAddress(*found.element) : "problem: " + found.problem;
    }
};

struct Address {
    const char* address;
    const char* finds;  // the found element's own address, or "problem: ..."
};

TEST_F(InterfaceElements, AnAddressNamesOneElementByPathOrIndex) {
    const Address cases[] = {
        {"Row[2]/Collect", "Canvas/Tasks/Row[2]/Collect"},
        {"Tasks/Row[3]/Collect/Caption", "Canvas/Tasks/Row[3]/Collect/Caption"},
        {"Collect[1]", "Canvas/Tasks/Row[1]/Collect"},
        {"Canvas/Row[2]", "Canvas/Tasks/Row[2]"},
        {"Offer", "Canvas/Offer"},  // the panel: a name stops at the first of its kind on a branch
        {"Offer/Offer", "Canvas/Offer/Offer"},
        {"Go", "Canvas/Go"},
        {"Row[4]/Collect", "problem: no interface element is at \"Row[4]/Collect\""},
        {"Tasks/Go", "problem: no interface element is at \"Tasks/Go\""},
        {"Ninja", "problem: no interface element is at \"Ninja\""},  // not on a canvas
    };
    for (const Address& c : cases) {
        EXPECT_EQ(Found(c.address), c.finds) << c.address;
    }
}

// The first lookup uses Point because "Play" would fit two elements on a Read. The address made
// from its result, here "Canvas/Play[2]", must then be exact enough for a Read.
TEST_F(InterfaceElements, EveryElementsOwnAddressFindsItAgain) {
    for (const char* address : {"Row[1]/Collect/Caption", "Shop/Buy", "Buy", "Play", "Offer/Offer"}) {
        const ElementLookup found = FindInterfaceElement(address, ElementUse::Point);
        ASSERT_TRUE(found.element) << address << ": " << found.problem;
        EXPECT_EQ(FindInterfaceElement(InterfaceElementAddress(*found.element), ElementUse::Read).element,
                  found.element)
            << address;
    }
}

TEST_F(InterfaceElements, AnAmbiguousNameIsAnErrorListingEachCandidateByItsAddress) {
    EXPECT_EQ(
        Found("Collect"),
        "problem: \"Collect\" fits 3 interface elements, name one by its address: "
        "\"Canvas/Tasks/Row[1]/Collect\", \"Canvas/Tasks/Row[2]/Collect\", \"Canvas/Tasks/Row[3]/Collect\"");
    // Both are on the screen: only a pointer step prefers the uncovered one.
    EXPECT_THAT(Found("Play"), AllOf(HasSubstr("fits 2"), HasSubstr("\"Canvas/Play[1]\" (covered)")));
}

TEST_F(InterfaceElements, AShownElementIsChosenOverAHiddenNamesakeAndAnUncoveredOneOverACoveredOne) {
    EXPECT_EQ(Found("Buy"), "Canvas/Buy[2]") << "the shop's Buy is hidden with its canvas";
    EXPECT_EQ(Found("Play", ElementUse::Point), "Canvas/Play[2]");
    // No frame runs after this, so the lookup has to judge the canvas as it stands now.
    GameObject::Find("Shop")->GetComponent<Canvas>()->SetEnabled(true);
    EXPECT_THAT(Found("Buy"), HasSubstr("fits 2")) << "with the shop open both are shown";
}

// Changes pile up from here on: "Go" is first made non-interactable and then faded, and nothing is
// restored. A check inserted in the middle sees what the lines above it did.
TEST_F(InterfaceElements, TheStateOfAnElementIsReadWithoutAWindow) {
    // Looks the element up anew on each call and dereferences it unchecked, so the address must
    // fit exactly one element.
    const auto state = [](const char* address) {
        return ReadInterfaceElement(*FindInterfaceElement(address, ElementUse::Read).element);
    };
    EXPECT_TRUE(state("Go").shown);
    EXPECT_TRUE(state("Go").interactable);
    EXPECT_EQ(state("Row[2]/Collect").text, "Collect") << "a button reads as its labels";
    EXPECT_EQ(state("Offer/Offer").text, "50 coins");
    EXPECT_FALSE(state("Shop/Buy").shown) << "its canvas is off";
    EXPECT_FALSE(state("Shop/Buy").interactable);
    EXPECT_TRUE(state("Play[1]").covered);
    EXPECT_FALSE(state("Play[1]").interactable);
    EXPECT_TRUE(state("Play[2]").interactable);

    GameObject::Find("Go")->GetComponent<Button>()->SetInteractable(false);
    EXPECT_TRUE(state("Go").shown);
    EXPECT_FALSE(state("Go").interactable);
    GameObject::Find("Go")->GetComponent<Image>()->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    EXPECT_FALSE(state("Go").shown) << "faded out";
    FindInterfaceElement("Offer/Offer", ElementUse::Read).element->GetComponent<Text>()->SetText("  ");
    EXPECT_FALSE(state("Offer/Offer").shown) << "a label without a glyph shows nothing";
    // Switching off the row hides the button through its parent. "Row[3]" still resolves
    // afterwards, since hidden elements keep their place in the count.
    FindInterfaceElement("Row[3]", ElementUse::Read).element->SetActive(false);
    EXPECT_FALSE(state("Row[3]/Collect").shown);
    EXPECT_EQ(state("Row[3]/Collect").text, "") << "only shown labels are read";
    FindInterfaceElement("Canvas/Buy[2]", ElementUse::Read)
        .element->GetComponent<RectTransform>()
        ->SetAnchoredPosition({2000.0f, 0.0f});
    EXPECT_FALSE(state("Canvas/Buy[2]").shown) << "off the screen";
}

TEST_F(InterfaceElements, ACheckWithAWindowMustFirstHoldInsideItsFrames) {
    struct Case {
        int hiddenAfter;  // frames into the step
        std::string problem;
    };
    const Case cases[] = {
        {3, "held already 3 frames in, before frames 5 to 10 after the step began"},
        {8, ""},
        {14, "not so within frames 5 to 10 after the step began: \"Go\" is shown"},
    };
    GameObject& go = *GameObject::Find("Go");
    for (const Case& c : cases) {
        // The row before may have left "Go" switched off, which would make the condition hold from
        // frame 0.
        go.SetActive(true);
        ScriptRunner runner;
        runner.Append(
            ScriptStep{step::ExpectInterface{{"Go", std::nullopt, std::nullopt, false, std::nullopt},
                                             step::FrameWindow{5, 10, std::nullopt}},
                       "/steps/0", ""});
        // The loop has no bound of its own and ends when BeforeFrame returns false. "Go" is
        // switched off ahead of that call, so the runner meets the change in the same frame number
        // as hiddenAfter.
        for (int frame = 0;; ++frame) {
            if (frame == c.hiddenAfter) {
                go.SetActive(false);
            }
            if (!runner.BeforeFrame()) {
                break;
            }
            RunFrames(1);
            runner.AfterFrame();
        }
        if (c.problem.empty()) {
            EXPECT_THAT(runner.failures(), IsEmpty()) << c.hiddenAfter;
            ASSERT_EQ(runner.Summary(0).held.size(), 1u);
            // Counted from the beginning of the step and not from the window's lower edge: hiding
            // at frame 8 in the window 5 to 10 gives 8, not 3.
            EXPECT_EQ(runner.Summary(0).held[0].intoWindow, c.hiddenAfter);
        } else {
            EXPECT_THAT(runner.failures(), ElementsAre(HasSubstr(c.problem))) << c.hiddenAfter;
        }
    }
}

}  // namespace
}  // namespace rn::test
