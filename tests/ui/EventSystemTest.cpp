/*
 * Feeds pointer samples to an EventSystem and compares what the interface did with an expected
 * sequence. Button listeners and PointerRecorder components append to one shared journal, so a
 * test checks the order of events across objects as well as their number. Each Process call stands
 * for one update and carries the full set of pointers present; hover, press and click follow from
 * the difference between successive calls.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace rn::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Lives outside the fixture so that components can reach it, which is why SetUp empties it before
// each test.
std::vector<std::string> journal;

// Writes every pointer event it gets to the journal as "<event> <object>".
class PointerRecorder : public Component,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler {
public:
    void OnPointerEnter(const PointerEventData&) override { Note("enter"); }
    void OnPointerExit(const PointerEventData&) override { Note("exit"); }
    void OnPointerDown(const PointerEventData&) override { Note("down"); }
    void OnPointerUp(const PointerEventData&) override { Note("up"); }
    void OnPointerClick(const PointerEventData&) override { Note("click"); }

private:
    void Note(const char* event) { journal.push_back(std::string(event) + " " + gameObject().name()); }
};

class Events : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        journal.clear();
    }

    // An image of the given size whose clicks are counted under its name.
    Button& MakeButton(const std::string& name, Component& parent, glm::vec2 position,
                       glm::vec2 size = {200, 100}) {
        RectTransform& layout = MakeElement(name, parent, position, size);
        layout.gameObject().AddComponent<Image>();
        auto& button = layout.gameObject().AddComponent<Button>();
        button.onClick().AddListener([name] { journal.push_back("clicked " + name); });
        return button;
    }

    // Call it on a finished button: the recorder is then added after the Button, and the expected
    // journals have "clicked A" ahead of the recorder's "click A".
    static PointerRecorder& Record(Component& on) { return on.gameObject().AddComponent<PointerRecorder>(); }

    // Screen pixels of a point given relative to the screen centre.
    static glm::vec2 At(float x, float y) { return glm::vec2(960, 540) + glm::vec2(x, y); }

    // Sends a single sample for the mouse; pressed is the state of the left button, not a change,
    // so passing true twice means it is held.
    void Mouse(glm::vec2 position, bool pressed = false) {
        PointerSample mouse{kMousePointerId, position, {pressed, false, false}};
        events.Process({mouse});
    }
    // A click takes two updates at the same point, and leaves the mouse hovering there.
    void Click(glm::vec2 position) {
        Mouse(position, true);
        Mouse(position, false);
    }

    static std::vector<std::string> Names(const std::vector<UiRaycastResult>& hits) {
        std::vector<std::string> names;
        for (const UiRaycastResult& hit : hits) {
            names.push_back(hit.gameObject->name());
        }
        return names;
    }

    // Made anew for each test, so no hover or press carries over.
    EventSystem events;
};

// Canvas order decides first, then the order of siblings. The button on the order 5 canvas wins
// although the other two are made after it, one of them on a canvas that is itself newer.
TEST_F(Events, ClickReachesOnlyTheTopmostButton) {
    Canvas& low = MakeCanvas("low", 0);
    Canvas& high = MakeCanvas("high", 5);
    MakeButton("over, on the higher canvas", high, {0, 0});
    Canvas& later = MakeCanvas("later, same order as low", 0);
    MakeButton("under, on the lower canvas", low, {0, 0});
    MakeButton("under, made later on an equal canvas", later, {0, 0});
    Click(At(0, 0));
    EXPECT_THAT(journal, ElementsAre("clicked over, on the higher canvas"));

    journal.clear();
    // Order 10 puts this canvas above the three before it.
    Canvas& solo = MakeCanvas("solo", 10);
    Button& first = MakeButton("first sibling", solo, {300, 0});
    MakeButton("second sibling", solo, {300, 0});
    MakeButton("child of the first", first, {0, 0}, {50, 50});
    // The buttons reach from y -50 to 50 and the child only from -25 to 25, so y 40 misses the
    // child. The second sibling wins both times, since it lies above the first and everything
    // inside it.
    Click(At(300, 40));  // outside the child
    Click(At(300, 0));   // on the child, which lies under the second sibling
    EXPECT_THAT(journal, ElementsAre("clicked second sibling", "clicked second sibling"));
}

// The panel spans x -300 to 300, A spans -200 to 0 and B 0 to 200. The steps hit nothing, panel,
// A, A, B, B, panel, nothing. The panel gets no exit while the pointer is on its children, and a
// second step within one button adds no event.
TEST_F(Events, PointerEnterAndExitPairUpWhileMovingAcrossTwoButtons) {
    Canvas& canvas = MakeCanvas();
    RectTransform& panel = MakeElement("panel", canvas, {0, 0}, {600, 300});
    panel.gameObject().AddComponent<Image>();
    Record(panel);
    Record(MakeButton("A", panel, {-100, 0}));
    Record(MakeButton("B", panel, {100, 0}));

    for (float x : {-400.0f, -250.0f, -150.0f, -50.0f, 50.0f, 150.0f, 250.0f, 400.0f}) {
        Mouse(At(x, 0));
    }
    EXPECT_THAT(journal, ElementsAre("enter panel", "enter A", "exit A", "enter B", "exit B", "exit panel"));
}

// The press belongs to A until release: "up" goes to A although the pointer is over B, and no
// click follows. B gets no "down" either, because the button was already held when the pointer
// arrived.
TEST_F(Events, ReleaseOverAnotherButtonIsNoClick) {
    Canvas& canvas = MakeCanvas();
    Record(MakeButton("A", canvas, {-100, 0}));
    Record(MakeButton("B", canvas, {100, 0}));
    Mouse(At(-100, 0), true);
    Mouse(At(100, 0), true);
    Mouse(At(100, 0), false);
    Mouse(At(-100, 0), false);
    EXPECT_THAT(journal, ElementsAre("enter A", "down A", "exit A", "enter B", "up A", "exit B", "enter A"));
}

TEST_F(Events, TouchClicksThenLeavesWhenTheFingerLifts) {
    Canvas& canvas = MakeCanvas();
    Record(MakeButton("A", canvas, {0, 0}));
    const PointerSample finger{0, At(10, 10), {true, false, false}};
    events.Process({finger});
    // The finger is missing from this update, which counts as lifting it where it last was: up and
    // click come first, then exit, as a touch cannot go on hovering.
    events.Process({});
    EXPECT_THAT(journal, ElementsAre("enter A", "down A", "up A", "clicked A", "click A", "exit A"));
    EXPECT_EQ(events.hoveredObject(0), nullptr);
}

TEST_F(Events, OnlyTheLeftButtonClicks) {
    Canvas& canvas = MakeCanvas();
    MakeButton("A", canvas, {0, 0});
    // The second of the three flags is pressed here and the first stays false, so press and
    // release produce no click.
    events.Process({{kMousePointerId, At(0, 0), {false, true, false}}});
    events.Process({{kMousePointerId, At(0, 0), {false, false, false}}});
    EXPECT_THAT(journal, IsEmpty());
}

// Switching a canvas off hides it from raycasts as well as from events.
TEST_F(Events, DisabledCanvasReceivesNothing) {
    Canvas& canvas = MakeCanvas();
    Button& button = MakeButton("A", canvas, {0, 0});
    Record(button);
    canvas.SetEnabled(false);
    Mouse(At(0, 0));
    Click(At(0, 0));
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_THAT(events.RaycastAll(At(0, 0)), IsEmpty());

    // A tab page (a nested canvas) switched off takes its buttons with it.
    canvas.SetEnabled(true);
    RectTransform& page = MakeElement("page", canvas, {0, 0}, {800, 600});
    Canvas& pageCanvas = page.gameObject().AddComponent<Canvas>();
    MakeButton("on the page", page, {0, 0}, {100, 100});
    pageCanvas.SetEnabled(false);
    Click(At(0, 0));
    // The page button lies over A and would have taken this click. With its canvas off the click
    // falls through to A, and "enter A" comes only now because nothing was hovered before.
    EXPECT_THAT(journal, ElementsAre("enter A", "down A", "up A", "clicked A", "click A"));
}

// The pointer does not move between the two updates, so the exit has to come from the canvas going
// off and not from motion.
TEST_F(Events, HoveredCanvasSwitchedOffSendsExit) {
    Canvas& canvas = MakeCanvas();
    Record(MakeButton("A", canvas, {0, 0}));
    Mouse(At(0, 0));
    canvas.SetEnabled(false);
    Mouse(At(0, 0));
    EXPECT_THAT(journal, ElementsAre("enter A", "exit A"));
}

// A button that cannot be used still blocks the ray, so the click is swallowed and "below" stays
// out of the journal.
TEST_F(Events, ButtonThatIsNotInteractableIgnoresClicksButStillCoversWhatIsBelow) {
    Canvas& canvas = MakeCanvas();
    MakeButton("below", canvas, {0, 0});
    Button& above = MakeButton("above", canvas, {0, 0});
    above.SetInteractable(false);
    Click(At(0, 0));
    EXPECT_THAT(journal, IsEmpty());
    above.SetInteractable(true);
    Click(At(0, 0));
    EXPECT_THAT(journal, ElementsAre("clicked above"));
}

TEST_F(Events, RemovedClickHandlerIsNotCalled) {
    Canvas& canvas = MakeCanvas();
    Button& button = MakeButton("A", canvas, {0, 0});
    int calls = 0;
    // Listeners are removed by the id returned here. The one added by MakeButton stays, which is
    // why the journal still gets two entries while calls stops at 1.
    const int id = button.onClick().AddListener([&] { ++calls; });
    Click(At(0, 0));
    button.onClick().RemoveListener(id);
    Click(At(0, 0));
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(journal, ElementsAre("clicked A", "clicked A"));
}

// The icon comes before its parent panel, and the canvas of order -1 comes last. The glass lies on
// top but is no raycast target, and the hidden image is inactive, so neither is listed.
TEST_F(Events, RaycastListsHitsTopFirst) {
    Canvas& back = MakeCanvas("back", -1);
    Canvas& front = MakeCanvas("front", 1);
    RectTransform& panel = MakeElement("panel", front, {0, 0}, {400, 400});
    panel.gameObject().AddComponent<Image>();
    RectTransform& icon = MakeElement("icon", panel, {0, 0}, {100, 100});
    icon.gameObject().AddComponent<Image>();
    RectTransform& glass = MakeElement("glass", front, {0, 0}, {400, 400});
    glass.gameObject().AddComponent<Image>().SetRaycastTarget(false);
    RectTransform& behind = MakeElement("behind", back, {0, 0}, {400, 400});
    behind.gameObject().AddComponent<Image>();
    behind.gameObject().SetLayer(5);
    RectTransform& hidden = MakeElement("hidden", front, {0, 0}, {400, 400});
    hidden.gameObject().AddComponent<Image>();
    hidden.gameObject().SetActive(false);

    EXPECT_THAT(Names(events.RaycastAll(At(0, 0))), ElementsAre("icon", "panel", "behind"));
    // The icon ends at 50 and the large images at 200, so 150 misses only the icon, and 300 misses
    // them all.
    EXPECT_THAT(Names(events.RaycastAll(At(150, 150))), ElementsAre("panel", "behind"));
    EXPECT_THAT(Names(events.RaycastAll(At(300, 0))), IsEmpty());
    EXPECT_EQ(events.RaycastAll(At(150, 150)).back().gameObject->layer(), 5);
    for (const glm::vec2 point : {At(0, 0), At(150, 150), At(300, 0)}) {
        const auto all = events.RaycastAll(point);
        // RaycastTopmost must agree with the head of the full list, also when nothing is hit.
        const std::optional<UiRaycastResult> topmost = RaycastTopmost(point);
        ASSERT_EQ(topmost.has_value(), !all.empty());
        if (topmost) {
            EXPECT_EQ(topmost->gameObject, all.front().gameObject);
            EXPECT_EQ(topmost->graphic, all.front().graphic);
        }
    }
}

TEST_F(Events, ButtonTintsItsImageOnHoverAndPress) {
    Canvas& canvas = MakeCanvas();
    Button& button = MakeButton("A", canvas, {0, 0});
    ButtonColors colors;
    // Without a fade the tint reaches its target at once, so exact comparisons work without
    // running frames.
    colors.fadeDuration = 0.0f;
    button.SetColors(colors);
    auto& image = *button.GetComponent<Image>();
    image.SetColor({1, 0, 0, 1});

    Mouse(At(0, 0));
    EXPECT_EQ(image.tint(), colors.highlighted);
    Mouse(At(0, 0), true);
    EXPECT_EQ(image.tint(), colors.pressed);
    // Still held but 500 from the centre of a button that ends at 100, so the pressed tint goes
    // away.
    Mouse(At(500, 0), true);
    EXPECT_EQ(image.tint(), colors.normal);
    button.SetInteractable(false);
    EXPECT_EQ(image.tint(), colors.disabled);
    // The tint is multiplied in for drawing only; the image's own red stays unchanged.
    EXPECT_EQ(image.drawnColor(), glm::vec4(1, 0, 0, 1) * colors.disabled);
    EXPECT_EQ(image.color(), glm::vec4(1, 0, 0, 1));
}

TEST_F(Events, TintFadesInRealTimeEvenWhilePaused) {
    Canvas& canvas = MakeCanvas();
    Button& button = MakeButton("A", canvas, {0, 0});
    auto& image = *button.GetComponent<Image>();
    RunFrames(1);
    Time::timeScale = 0.0f;
    Mouse(At(0, 0));
    // Entering only sets the target; the tint moves as frames run.
    EXPECT_EQ(image.tint(), button.colors().normal);
    RunFrames(3);  // 0.05 s of a 0.1 s fade
    EXPECT_GT(image.tint().x, button.colors().highlighted.x);
    EXPECT_LT(image.tint().x, button.colors().normal.x);
    // Seven frames make about 0.117 s, past the end of the fade, so the colour must match exactly.
    RunFrames(4);
    EXPECT_EQ(image.tint(), button.colors().highlighted);
}

}  // namespace
}  // namespace rn::test
