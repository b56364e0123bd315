/*
 * Plays the menu as a user would, with stored records and pointer clicks, and checks the balances,
 * the gem shop, the delete question, the scroll badge, quitting, muting and the tab bar. A typical
 * test stores a record, opens the menu, clicks or raises an event, then compares the live record,
 * the record on disk, the events collected in heard and the canvases that are enabled. Time passes
 * only by running frames, so delays in the menu are crossed with RunSeconds before their result is
 * read.
 */
#include "MenuFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/DailyTask.h"
#include "game/frame/EventConnections.h"
#include "game/menu/ButtonAnimation.h"
#include "game/menu/MenuTabs.h"
#include "game/menu/MenuUI.h"

namespace menu_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Shell() looks the component up on each call, so it finds the current one after StartOver or a
// scene load, where a reference kept from before may no longer be valid.
class MenuShell : public MenuFixture {
protected:
    static MenuUI& Shell() { return The<MenuUI>("MenuUI"); }
    // Reads the canvas's enabled flag. A page that is not shown still exists, so its labels can be
    // read while it is hidden.
    static bool Shown(const rn::Ref<rn::Canvas>& canvas) { return canvas->enabled(); }
    static std::string TextOf(const rn::Ref<rn::Text>& label) { return label->text(); }
    void OpenGemShop() { Click(*rn::GameObject::Find("MoreGems")); }
};

TEST_F(MenuShell, StaysBehindTheLoadingLabelUntilTheRecordIsThereThenShowsTheBalances) {
    SaveObject stored = Returning(120);
    stored.allGems = 7;
    SaveManager::Save(stored);
    // The steps of OpenMenu are done by hand here, to look at the menu between the record's
    // arrival and its showing. The waits of 1.2 and 0.5 seconds, 72 and 30 frames, add up to
    // OpenMenu's 1.7.
    rn::GameObject::Create("SaveController")->AddComponent<SaveController>();
    rn::SceneManager::LoadScene("MenuScene");
    RunSeconds(1.2f);
    EXPECT_FALSE(Shown(Shell().main));
    EXPECT_TRUE(Shell().loading->enabled());
    EXPECT_EQ(TextOf(Shell().coins), "120");
    EXPECT_EQ(TextOf(Shell().gems), "7");
    EXPECT_THAT(heard.ads, Contains(AdRewardTipe::InterstitialAd));

    RunSeconds(0.5f);
    EXPECT_TRUE(Shown(Shell().main));
    EXPECT_FALSE(Shell().loading->enabled());
    // Paid for with an advertisement, so hidden while the game is in test.
    EXPECT_FALSE(Shell().freeGems->gameObject().activeSelf());
}

TEST_F(MenuShell, AFirstStartKeepsTheLoadingStateAndGoesStraightIntoTraining) {
    // An untouched SaveObject stands for the first start; Returning() differs from it by switching
    // tutorial off.
    SaveManager::Save(SaveObject());
    rn::GameObject::Create("SaveController")->AddComponent<SaveController>();
    rn::SceneManager::LoadScene("MenuScene");
    RunSeconds(1.0f);
    // This reference is used only before the next wait, during which the menu scene gives way to
    // GameScene.
    MenuUI& shell = Shell();
    EXPECT_FALSE(Shown(shell.main));
    EXPECT_TRUE(shell.loading->enabled());
    // The balances are not written on this path, although the record is already there.
    EXPECT_EQ(TextOf(shell.coins), "");
    RunSeconds(0.3f);

    EXPECT_EQ(ActiveScene(), "GameScene");
    EXPECT_TRUE(GlobalGameBools::trainLevel);
    // The flag is already off on disk when training begins, so the next start does not count as a
    // first one.
    EXPECT_FALSE(StoredOnDisk().tutorial);
}

// One purchase attempt: the coins before it, then what the record, the save count and the sound
// must show. Each case starts with 3 gems, so 18 means that 15 were added.
struct Purchase {
    int coins;
    int coinsAfter;
    int gemsAfter;
    bool saved;
    SoundTipe sound;
};

TEST_F(MenuShell, BuyingGemsCostsFiftyCoinsAndIsRefusedBelowThat) {
    // 49 lies just below the price and changes nothing, 50 is exactly enough and leaves 0, and 130
    // leaves 80.
    for (const Purchase& purchase :
         {Purchase{49, 49, 3, false, SoundTipe::ErrorSound}, Purchase{50, 0, 18, true, SoundTipe::Coins},
          Purchase{130, 80, 18, true, SoundTipe::Coins}}) {
        SCOPED_TRACE(purchase.coins);
        SaveObject stored = Returning(purchase.coins);
        stored.allGems = 3;
        OpenMenu(stored);
        OpenGemShop();
        ASSERT_TRUE(Shown(Shell().buyGams));
        // Drops the sounds and saves of opening the menu and the shop, so that the counts below
        // belong to the purchase alone.
        heard.Clear();

        Click(Shell().buyGems);
        EXPECT_THAT(heard.sounds, Contains(purchase.sound));
        EXPECT_EQ(heard.saves, purchase.saved ? 1 : 0);
        EXPECT_EQ(Live().coins, purchase.coinsAfter);
        EXPECT_EQ(Live().allGems, purchase.gemsAfter);
        const CurrentTask* task = Live().FindTask("Gems");
        if (purchase.saved) {
            // FindTask may return null, so this has to stop the test before the task is read.
            ASSERT_NE(task, nullptr);
            EXPECT_EQ(task->currentDaily, 15);
            EXPECT_EQ(StoredOnDisk().coins, purchase.coinsAfter);
            EXPECT_FALSE(Shown(Shell().buyGams)) << "a purchase closes the shop";
            // The record changes at once, but the labels are given 1.1 seconds to arrive at the
            // new balances.
            RunSeconds(1.1f);
            EXPECT_EQ(TextOf(Shell().coins), std::to_string(purchase.coinsAfter));
            EXPECT_EQ(TextOf(Shell().gems), std::to_string(purchase.gemsAfter));
        } else {
            // The task rows make the task when the menu opens, with no progress.
            EXPECT_TRUE(task == nullptr || task->currentDaily == 0);
            EXPECT_TRUE(Shown(Shell().buyGams));
        }
        // Runs after each case, the last one included, so the next always begins with a fresh
        // world and a closed shop.
        StartOver();
    }
}

// A completed "Gems" task would be renewed by the report, and its earned reward thrown away.
TEST_F(MenuShell, GemsBoughtOrGivenLeaveACompletedGemsTaskForCollection) {
    SaveObject stored = Returning(100);
    CurrentTask done("Gems", 6, 6);
    done.taskDone = true;
    done.reward = 12;
    stored.taskInfos = {done};
    OpenMenu(stored);

    // 100 coins cover the purchase, which takes the gems from 0 to 15; the reward raised
    // afterwards takes them to 30. Both ways of gaining gems must leave the task equal to the copy
    // made above.
    OpenGemShop();
    Click(Shell().buyGems);
    EXPECT_EQ(Live().allGems, 15);
    EXPECT_EQ(*Live().FindTask("Gems"), done);

    EventSender::awardIssuing.Raise(AdRewardTipe::FreeGams);
    EXPECT_EQ(Live().allGems, 30);
    EXPECT_EQ(*Live().FindTask("Gems"), done);
    // The record is kept in a local because FindTask returns a pointer into it, which must not
    // outlive the record.
    const SaveObject onDisk = StoredOnDisk();
    ASSERT_NE(onDisk.FindTask("Gems"), nullptr);
    EXPECT_EQ(*onDisk.FindTask("Gems"), done);
}

TEST_F(MenuShell, AFreeGemsRewardAddsGemsQuietlyAndOtherRewardsAreNotItsBusiness) {
    OpenMenu(Returning(40));
    heard.Clear();
    // Another kind of reward comes over the same event, so the menu has to tell them apart; here
    // it must not save.
    EventSender::awardIssuing.Raise(AdRewardTipe::DobleReward);
    EXPECT_EQ(heard.saves, 0);

    EventSender::awardIssuing.Raise(AdRewardTipe::FreeGams);
    EXPECT_EQ(Live().allGems, 15);
    EXPECT_EQ(Live().coins, 40);
    // Unlike a completed task, an open one does count the gems given, 15 of 15.
    EXPECT_EQ(Live().FindTask("Gems")->currentDaily, 15);
    EXPECT_EQ(heard.saves, 1);
    EXPECT_THAT(heard.sounds, IsEmpty());
}

TEST_F(MenuShell, DeletingTheSaveAsksFirstAndOnlyYesErasesIt) {
    SaveObject stored = Returning(500);
    stored.UpdateLevelList(1, 3, false, true);
    OpenMenu(stored);
    Click(Shell().buttonDelSaves);
    ASSERT_TRUE(Shown(Shell().deleteConfirm));
    EXPECT_EQ(heard.deletes, 0) << "one stray click must not erase the progress";

    // No closes the question without raising the delete event, and the stored 500 coins stay on
    // disk.
    Click(Shell().buttonDelNo);
    EXPECT_FALSE(Shown(Shell().deleteConfirm));
    EXPECT_EQ(heard.deletes, 0);
    EXPECT_EQ(StoredOnDisk().coins, 500);

    Click(Shell().buttonDelSaves);
    Click(Shell().buttonDelYes);
    // The count was never cleared, so 1 covers both rounds: nothing from the first and one event
    // from Yes.
    EXPECT_EQ(heard.deletes, 1);
    EXPECT_FALSE(Shown(Shell().deleteConfirm));
    // The fresh record starts the training, as on a first start.
    RunSeconds(1.1f);
    EXPECT_EQ(ActiveScene(), "GameScene");
    EXPECT_TRUE(GlobalGameBools::trainLevel);
    EXPECT_EQ(StoredOnDisk().coins, 0);
    EXPECT_EQ(StoredOnDisk().levelInfos.size(), 1u);
}

TEST_F(MenuShell, TheNewScrollBadgeIsHiddenUntilAScrollOpensThenPulses) {
    OpenMenu(Returning());
    rn::Image& sign = *Shell().sign;
    ASSERT_FALSE(sign.enabled()) << "no scroll opens at the first level";

    // Raised twice on purpose: a second announcement must not add to the pulse, whose peak is
    // still expected at 1.1.
    EventSender::newScrollAvailable.Raise();
    EventSender::newScrollAvailable.Raise();
    // Both start outside the expected range of 1.0 to 1.1, so the first frame replaces them.
    float smallest = 2.0f;
    float largest = 0.0f;
    // Half a second, sampled frame by frame, has to take in both ends of the pulse. A frame need
    // not fall exactly on an end, hence the tolerance of 0.02.
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1);
        smallest = std::min(smallest, sign.transform().localScale().x);
        largest = std::max(largest, sign.transform().localScale().x);
    }
    EXPECT_TRUE(sign.enabled());
    EXPECT_NEAR(smallest, 1.0f, 0.02f);
    EXPECT_NEAR(largest, 1.1f, 0.02f);
}

TEST_F(MenuShell, QuitEndsTheGame) {
    OpenMenu(Returning());
    Click(Shell().buttonQuit);
    // Quitting is a request that the engine records, so the test can go on and read it.
    EXPECT_TRUE(rn::Engine::Get().quitRequested());
}

TEST_F(MenuShell, TheSoundButtonAsksForMuteWhileSoundIsOn) {
    OpenMenu(Returning());
    // Heard does not listen to soundMute, so the test brings its own listener and its own
    // connections, apart from the fixture's.
    struct Listener {
        std::vector<bool> heard;
        void Hear(bool muted) { heard.push_back(muted); }
    } listener;
    EventConnections hearing;
    hearing.Connect(EventSender::soundMute, &listener, &Listener::Hear);
    Click(*rn::GameObject::Find("Sound"));
    // The connection holds the listener's address, so it is ended while the listener still exists.
    hearing.DisconnectAll();
    EXPECT_EQ(listener.heard, std::vector<bool>{true});
}

class MenuTabBar : public MenuFixture {
protected:
    static MenuTabs& Tabs() { return The<MenuTabs>("MenuTabs"); }
    // One flag for each entry of MenuTabs::tabs, in that order. TaskPage is not among them and is
    // looked up by name instead.
    static std::vector<bool> PagesShown() {
        std::vector<bool> shown;
        for (const rn::Ref<rn::Canvas>& page : Tabs().tabs) {
            shown.push_back(page->enabled());
        }
        return shown;
    }
    static glm::vec4 ColourOf(int tab) { return Tabs().buttons[tab]->GetComponent<rn::Image>()->color(); }
};

TEST_F(MenuTabBar, ShowsTheChosenPageWithTheScrollTitleGoingWithTheScrollTab) {
    OpenMenu(Returning());
    ASSERT_EQ(Tabs().tabs.size(), 4u);
    EXPECT_THAT(PagesShown(), ElementsAre(true, false, false, false)) << "the start tab comes first";

    struct Case {
        int tab;
        std::vector<bool> pages;
        bool taskPage;
    };
    // The entries of tabs do not match the buttons one to one: the fourth goes on together with
    // the second when tab 1 is chosen, while tab 3 turns all four off and shows TaskPage. Tab 0
    // comes last to prove the way back.
    for (const Case& choice :
         {Case{1, {false, true, false, true}, false}, Case{2, {false, false, true, false}, false},
          Case{3, {false, false, false, false}, true}, Case{0, {true, false, false, false}, false}}) {
        SCOPED_TRACE(choice.tab);
        Click(Tabs().buttons[choice.tab]);
        EXPECT_EQ(heard.tabs.back(), choice.tab);
        EXPECT_EQ(Tabs().currentTub, choice.tab);
        EXPECT_EQ(PagesShown(), choice.pages);
        EXPECT_EQ(The<rn::Canvas>("TaskPage").enabled(), choice.taskPage);
    }
    EXPECT_THAT(heard.sounds, Contains(SoundTipe::ButtonSound));
}

TEST_F(MenuTabBar, TheSelectedTabButtonKeepsTheActiveColourAndTheOthersTheExitColour) {
    OpenMenu(Returning());
    // A copy taken from the first button serves as the measure for all four.
    const Colors colours = Tabs().buttons[0]->GetComponent<ButtonAnimation>()->color;
    auto expectSelected = [&](int selected) {
        for (int tab = 0; tab < 4; ++tab) {
            EXPECT_EQ(ColourOf(tab), tab == selected ? colours.activeColor : colours.exitColor)
                << "tab " << tab;
        }
    };
    expectSelected(0);

    Click(Tabs().buttons[2]);
    // The pointer still rests on the button just clicked, so the active colour must win over the
    // hover colour here too.
    expectSelected(2);
    // Hovering changes the others' colour but never the selected one's.
    PointAt(CenterOf(Tabs().buttons[1]->gameObject()));
    EXPECT_EQ(ColourOf(1), colours.enterColor);
    PointAt(CenterOf(Tabs().buttons[2]->gameObject()));
    EXPECT_EQ(ColourOf(2), colours.activeColor);
    EXPECT_EQ(ColourOf(1), colours.exitColor);
    // Moves the pointer off the tab buttons, so that no hover colour is left when all four are
    // compared.
    PointAt({1.0f, 1.0f});
    expectSelected(2);
}

}  // namespace
}  // namespace menu_test
