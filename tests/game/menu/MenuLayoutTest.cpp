/*
 * Measures the menu's layout on a range of screen shapes: the menu opens with a stored record, a
 * shape is held, the root canvases are laid out again and the resulting world rectangles are
 * compared. Bars, page titles, panels and two dialogs must stay on the screen without covering
 * each other, and their texts must fit. The order matters, because a rectangle describes the last
 * layout pass and is read after HoldScreen and LayOut. The last test measures a single level
 * button, with no menu open.
 */
#include "MenuFixture.h"
#include "ScreenLayout.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "game/menu/MenuTabs.h"
#include "game/scenes/LevelPage.h"

namespace menu_test {
namespace {

using rn::test::ExpectTextsFit;
using rn::test::Inside;
using rn::test::kScreens;
using rn::test::Overlap;
using rn::test::ScreenCase;

// The menu's bars, and each page's panels: whole on the screen, clear of each other and of the bars.
const char* const kBars[] = {"CoinsCounter", "GemsCounter", "Sound",   "DeleteSave", "Quit",
                             "LevelsTab",    "ScrollsTab",  "ShopTab", "TasksTab"};
// One page to check. The tab is an index into MenuTabs::buttons, and panels needs at least one
// name, since its front labels the trace.
struct Page {
    int tab;
    const char* titled;  // the canvas with the page's title
    std::vector<const char*> panels;
};
const Page kPages[] = {{0, "StartPage", {"LevelPanel"}},
                       {1, "ScrollTitlePage", {"ScrollList", "ScrollDetails"}},
                       {2, "ShopPage", {"GemOffer"}},
                       {3, "TaskPage", {"DailyBonus", "TaskPanel"}}};

class MenuLayout : public MenuFixture {
protected:
    // The headless renderer puts its own screen size back at the end of every frame: the shape is set
    // for one frame, so the interface follows it (an upright phone lays the menu out anew), and again
    // for the checks after it.
    static void HoldScreen(const ScreenCase& screen) {
        rn::Screen::width = screen.width;
        rn::Screen::height = screen.height;
        RunFrames(1);
        rn::Screen::width = screen.width;
        rn::Screen::height = screen.height;
    }
    // The title the page's canvas carries.
    static rn::Rect TitleOf(const char* page) {
        // The search stays among the canvas's own children because the pages in kPages each carry
        // a child named Title, which a search by name over the whole scene could not tell apart.
        rn::GameObject* canvas = rn::GameObject::Find(page);
        EXPECT_NE(canvas, nullptr) << page;
        // A missing canvas gives an empty list, so the loop is skipped and the function ends with
        // the failure below and an empty rectangle instead of a null access.
        for (rn::Transform* child : canvas ? canvas->transform().children() : std::vector<rn::Transform*>{}) {
            if (child->gameObject().name() == "Title") {
                return child->gameObject().GetComponent<rn::RectTransform>()->WorldRect();
            }
        }
        ADD_FAILURE() << page << " has no title";
        return {};
    }
    static rn::Rect RectOf(const char* name) {
        rn::GameObject* object = rn::GameObject::Find(name);
        // EXPECT rather than ASSERT, which cannot be used in a function that returns a value; a
        // missing object is reported and then measured as an empty rectangle.
        EXPECT_NE(object, nullptr) << name;
        return object ? object->GetComponent<rn::RectTransform>()->WorldRect() : rn::Rect{};
    }
};

TEST_F(MenuLayout, EveryPageFitsEveryScreenShapeClearOfTheBars) {
    for (const ScreenCase& screen : kScreens) {
        SCOPED_TRACE(screen.what);
        // Compares addresses: the first case uses the world SetUp has just built, the later ones
        // need a new one.
        if (&screen != kScreens) {
            StartOver();
        }
        // Five figures: more than all the levels and tasks pay.
        SaveObject record = Returning(99999);
        record.allGems = 99999;
        OpenMenu(record);
        const rn::Rect whole{0.0f, 0.0f, static_cast<float>(screen.width), static_cast<float>(screen.height)};
        for (const Page& page : kPages) {
            SCOPED_TRACE(page.panels.front());
            Click(The<MenuTabs>("MenuTabs").buttons[page.tab]);
            RunFrames(30);  // the tab's lift has settled
            HoldScreen(screen);
            // HoldScreen sets the size once more after its frame, so the canvases are laid out by
            // hand to bring the rectangles to that size.
            for (rn::Canvas* canvas : rn::Canvas::RootCanvasesInDrawOrder()) {
                canvas->LayOut();
            }
            // One list lets a single pair check cover title, bars and panels: 1 title, 9 bars and
            // 1 panel make 11 pieces and 55 pairs; a page with two panels makes 12 pieces and 66
            // pairs.
            std::vector<std::pair<std::string, rn::Rect>> pieces{{"the page title", TitleOf(page.titled)}};
            for (const char* name : kBars) {
                pieces.emplace_back(name, RectOf(name));
            }
            for (const char* name : page.panels) {
                pieces.emplace_back(name, RectOf(name));
            }
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                const auto& [name, rect] = pieces[i];
                EXPECT_TRUE(Inside(rect, whole)) << name << " leaves the screen";
                // Starting at i + 1 compares each pair once and never a piece with itself.
                for (std::size_t j = i + 1; j < pieces.size(); ++j) {
                    EXPECT_FALSE(Overlap(rect, pieces[j].second)) << name << " covers " << pieces[j].first;
                }
            }
            ExpectTextsFit();
        }
    }
}

// A dialog's panel lies on the screen, and everything on it lies on it, apart from the rest.
void ExpectDialogLaidOut(const char* canvasName, const rn::Rect& whole) {
    // A failed ASSERT leaves this function but not the test that called it, so the caller still
    // goes on to its next check.
    SCOPED_TRACE(canvasName);
    rn::GameObject* canvasObject = rn::GameObject::Find(canvasName);
    ASSERT_NE(canvasObject, nullptr);
    // Switched on directly rather than by a click, and ahead of the layout pass, so that the
    // dialog is measured in its shown state.
    canvasObject->GetComponent<rn::Canvas>()->SetEnabled(true);
    for (rn::Canvas* canvas : rn::Canvas::RootCanvasesInDrawOrder()) {
        canvas->LayOut();
    }
    rn::Transform* panel = nullptr;
    // Looked up below this canvas, as both dialogs give their panel the same name.
    for (rn::Transform* child : canvasObject->transform().children()) {
        if (child->gameObject().name() == "Panel") {
            panel = child;
        }
    }
    ASSERT_NE(panel, nullptr);
    const rn::Rect panelRect = panel->gameObject().GetComponent<rn::RectTransform>()->WorldRect();
    EXPECT_TRUE(Inside(panelRect, whole)) << "the panel leaves the screen";
    // What is hidden covers nothing.
    std::vector<rn::Transform*> parts;
    for (rn::Transform* part : panel->children()) {
        if (part->gameObject().activeSelf()) {
            parts.push_back(part);
        }
    }
    // Only direct children of the panel are compared; parts nested deeper are left out of the pair
    // check.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const rn::Rect rect = parts[i]->gameObject().GetComponent<rn::RectTransform>()->WorldRect();
        const std::string& name = parts[i]->gameObject().name();
        EXPECT_TRUE(Inside(rect, panelRect)) << name << " leaves the panel";
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
            EXPECT_FALSE(Overlap(rect, parts[j]->gameObject().GetComponent<rn::RectTransform>()->WorldRect()))
                << name << " covers " << parts[j]->gameObject().name();
        }
    }
    ExpectTextsFit();
    // Hidden again so that the next dialog is measured without this one still open.
    canvasObject->GetComponent<rn::Canvas>()->SetEnabled(false);
}

TEST_F(MenuLayout, TheGemShopAndTheDeleteQuestionFitEveryScreenShape) {
    for (const ScreenCase& screen : kScreens) {
        SCOPED_TRACE(screen.what);
        if (&screen != kScreens) {
            StartOver();
        }
        OpenMenu(Returning(99999));
        // One hold serves both dialogs, since the size stays as set until another frame runs.
        HoldScreen(screen);
        const rn::Rect whole{0.0f, 0.0f, static_cast<float>(screen.width), static_cast<float>(screen.height)};
        ExpectDialogLaidOut("BuyGemsCanvas", whole);
        ExpectDialogLaidOut("DeleteQuestion", whole);
        // With the free offer hidden, the Buy button stands alone in the middle of the dialog.
        rn::Transform& panel = *rn::GameObject::Find("BuyGemsCanvas")->transform().Find("Panel");
        // Checked first, because the middle position is expected only of a Buy button that stands
        // alone.
        ASSERT_FALSE(panel.Find("Free")->gameObject().activeSelf());
        EXPECT_NEAR(panel.Find("Buy")->gameObject().GetComponent<rn::RectTransform>()->WorldRect().center().x,
                    panel.gameObject().GetComponent<rn::RectTransform>()->WorldRect().center().x, 1.0f);
    }
}

TEST_F(MenuLayout, OnAPhoneHeldUprightTheLevelPanelTakesMostOfTheWidthAndTurnsBackWithThePhone) {
    OpenMenu(Returning());
    // Both shapes are taken by their position in kScreens, so reordering that table changes what
    // this test measures.
    const ScreenCase upright = kScreens[5];
    const ScreenCase sideways = kScreens[4];
    HoldScreen(upright);
    for (rn::Canvas* canvas : rn::Canvas::RootCanvasesInDrawOrder()) {
        canvas->LayOut();
    }
    const rn::Rect panel = RectOf("LevelPanel");
    EXPECT_GT(panel.width, 0.75f * static_cast<float>(upright.width)) << "a thumb-sized list";
    EXPECT_NEAR(panel.center().x, upright.width / 2.0f, 1.0f) << "in the middle";

    // The same menu is kept, with no StartOver, so this shows the upright layout being undone in
    // place.
    HoldScreen(sideways);
    for (rn::Canvas* canvas : rn::Canvas::RootCanvasesInDrawOrder()) {
        canvas->LayOut();
    }
    EXPECT_LT(RectOf("LevelPanel").center().x, sideways.width / 2.0f) << "back at the left of the stage";
}

TEST_F(MenuLayout, ALevelButtonsNumberStaysClearOfItsPadlock) {
    for (const int number : {10, 28, 30}) {
        SCOPED_TRACE(number);
        rn::GameObject* button = MakeLevelButton();
        rn::Text& label = *button->transform().Find("Label")->gameObject().GetComponent<rn::Text>();
        // The figure is set at twice the label's text size, which makes two digits wide. The text
        // is set before Layout() is read, so the glyphs are those of this number.
        label.SetText("<size=200%>" + std::to_string(number) + "</size>\nLevel");
        rn::RectTransform& labelPlace = *label.GetComponent<rn::RectTransform>();
        const rn::Rect lock =
            button->transform().Find("Lock")->gameObject().GetComponent<rn::RectTransform>()->WorldRect();
        // Glyphs are placed in the label's own units about its middle.
        const rn::Rect world = labelPlace.WorldRect();
        // World units per label unit. A label 100 units wide that is drawn 150 wide gives 1.5, so
        // a glyph at x = -20 starts 30 to the left of the middle.
        const float scale = world.width / labelPlace.rect().width;
        const glm::vec2 middle = world.center();
        for (const rn::LaidGlyph& glyph : label.Layout().glyphs) {
            const rn::Rect quad{middle.x + glyph.quad.x * scale, middle.y + glyph.quad.y * scale,
                                glyph.quad.width * scale, glyph.quad.height * scale};
            EXPECT_FALSE(Overlap(quad, lock)) << "a figure of " << number << " runs into the padlock";
        }
        rn::Destroy(button);
    }
}

}  // namespace
}  // namespace menu_test
