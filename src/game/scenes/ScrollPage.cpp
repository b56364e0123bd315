/*
 * Builds the two halves of the scroll page, a grid of entries and a detail panel, and separately
 * the object that carries the upgrade manager. The list is not filled here: ScrollManager receives
 * a factory for one entry and a function that arranges the finished entries. The components share
 * one catalogue through shared pointers. The detail panel and the upgrade manager are kept
 * inactive while their fields are filled and are activated last, so they wake with their data in
 * place.
 */
#include "game/scenes/ScrollPage.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/HudIcons.h"
#include "game/menu/PurchaseRefusal.h"
#include "game/menu/ScrollContainer.h"
#include "game/menu/ScrollManager.h"
#include "game/menu/ScrollPopUp.h"
#include "game/menu/ScrollRoot.h"
#include "game/menu/ScrollUpgradeManager.h"
#include "game/scenes/UiParts.h"

namespace {

using namespace UiParts;

// Reference units of a 1920x1080 canvas.
constexpr float kEntrySize = 170.0f;
// With entries of 170 this leaves 30 between neighbours. Four steps make the list 800 wide, so
// changing the step or the count also changes the list's size and its place on an upright phone.
constexpr float kEntryStep = 200.0f;
constexpr int kEntriesPerRow = 4;
constexpr glm::vec2 kListSize{kEntryStep * kEntriesPerRow, 640.0f};
constexpr glm::vec2 kPanelSize{760.0f, 740.0f};
constexpr float kPortraitWidth = 1200.0f;  // the menu's reference width on an upright phone

// Scroll texts wrap at the edge of their box.
rn::Text& WrappedLabel(rn::GameObject& object, float fontSize, rn::TextAnchor alignment, bool bold = false) {
    rn::Text& text = Label(object, fontSize, alignment, bold);
    text.SetWordWrap(true);
    return text;
}

// A plate that takes clicks on the object's own layer, with a bold caption over it like every plate's.
rn::Button& CaptionedButton(rn::GameObject& object, glm::vec4 color, rn::Text** caption) {
    // The plate's own text stays empty because the caption is a separate wrapping label. It is
    // handed back through `caption`, which is written without a check and so must not be null.
    rn::Button& button = Plate(object, "", color);
    *caption =
        &WrappedLabel(Stretched("Caption", object.transform()), kLabel, rn::TextAnchor::MiddleCenter, true);
    return button;
}

// One entry of the list, as the scroll manager instantiates it.
rn::Template EntryTemplate(std::shared_ptr<const ScrollContainer> catalogue) {
    // Capturing the shared pointer by value keeps the catalogue alive for as long as the factory
    // can still make entries.
    return [catalogue]() {
        rn::GameObject* entry = rn::GameObject::Create("ScrollEntry");
        rn::RequireRectTransform(*entry).SetSizeDelta({kEntrySize, kEntrySize});
        Picture(*entry, HudIcons::Panel(), kRow, true);
        ScrollRoot& root = entry->AddComponent<ScrollRoot>();
        // The button sits on the entry itself, so the whole tile is clickable and not just the
        // icon.
        root.scrollButton = &entry->AddComponent<rn::Button>();
        root.scrollContainer = catalogue;
        root.locker = HudIcons::Lock();
        root.tick = HudIcons::Tick();
        rn::Transform& inside = entry->transform();
        root.scrollIcon =
            &Picture("Icon", inside, Centered({0.0f, 6.0f}, glm::vec2(kEntrySize - 36.0f)), rn::Sprite{});
        root.open = &Picture("Status", inside, At({1.0f, 0.0f}, {6.0f, -6.0f}, {56.0f, 56.0f}), rn::Sprite{});
        // At 170 + 16 = 186 the frame extends 8 units past the tile on each side, well inside the
        // 30 between tiles.
        root.frame = &Picture("Frame", inside, Centered({0.0f, 0.0f}, glm::vec2(kEntrySize + 16.0f)),
                              HudIcons::SelectionFrame(), kGold);
        return entry;
    };
}

// Rows of kEntriesPerRow from the top left of the list.
void ArrangeEntries(const std::vector<rn::Ref<rn::RectTransform>>& entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // An entry may have been destroyed since the list was made. It is skipped, but its index
        // still counts, so its cell stays empty and the later entries keep their places.
        rn::RectTransform* entry = entries[i].Get();
        if (!entry) {
            continue;
        }
        // Remainder and integer division turn the index into a cell. Entry 5 lands in column 1,
        // row 1, so its centre is at (300, -300) from the list's top left corner.
        const float column = static_cast<float>(i % kEntriesPerRow);
        const float row = static_cast<float>(i / kEntriesPerRow);
        // Anchoring to the top left corner makes y negative going down; the centred pivot is what
        // the half steps below rely on.
        entry->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        entry->SetPivot({0.5f, 0.5f});
        entry->SetAnchoredPosition({kEntryStep * (column + 0.5f), -kEntryStep * (row + 0.5f)});
    }
}

void BuildList(rn::Transform& parent, const std::shared_ptr<const ScrollContainer>& catalogue) {
    // Upright, the 800 wide list starts at (1200 - 800) / 2 = 200, which centres it.
    rn::GameObject& list = Element("ScrollList", parent, At({0.0f, 0.5f}, {80.0f, 40.0f}, kListSize));
    // An upright phone has the list above the details, each in the middle.
    MovesWhenUpright(list, {(kPortraitWidth - kListSize.x) / 2.0f, 340.0f});
    ScrollManager& manager = list.AddComponent<ScrollManager>();
    manager.scrollContainer = catalogue;
    // The manager gets the way to make and to place entries as callables, so the look of the list
    // can change here without touching it.
    manager.entryTemplate = EntryTemplate(catalogue);
    manager.iconLayout = ArrangeEntries;
}

void BuildPanel(rn::Transform& parent, const std::shared_ptr<const ScrollContainer>& catalogue) {
    rn::GameObject& details = Element("ScrollDetails", parent, At({1.0f, 0.5f}, {-80.0f, 10.0f}, kPanelSize));
    // Measured from the right edge, hence the minus: (1200 - 760) / 2 = 220 is left free on either
    // side.
    MovesWhenUpright(details, {-(kPortraitWidth - kPanelSize.x) / 2.0f, -420.0f});
    // Woken once its references are in: its Awake hides the advertisement button.
    details.SetActive(false);
    ScrollPopUp& popUp = details.AddComponent<ScrollPopUp>();
    popUp.scrollContainer = catalogue;
    popUp.coin = HudIcons::Coin();
    popUp.gam = HudIcons::Gem();
    popUp.color = {kGo, kAccent};
    rn::Transform& area = details.transform();
    // The loading text is a sibling of the panel and not its child, so it can show while the
    // panel's canvas is disabled.
    popUp.loadingTx = &WrappedLabel(Element("Loading", area, Centered({0.0f, 0.0f}, {600.0f, 100.0f})),
                                    kHeading, rn::TextAnchor::MiddleCenter);
    popUp.loadingTx->SetText("Loading...");

    rn::GameObject& panel = Element("Panel", area, Centered({0.0f, 0.0f}, kPanelSize));
    rn::Canvas& canvas = panel.AddComponent<rn::Canvas>();
    // Disabling the canvas keeps the still empty details out of sight without deactivating the
    // panel's objects.
    canvas.SetEnabled(false);
    popUp.mainCanvas = &canvas;
    Picture(panel, HudIcons::Panel(), kPanel, true);
    rn::Transform& inside = panel.transform();

    popUp.scrollIcon = &Picture(Element("Picture", inside, Centered({-210.0f, 220.0f}, {260.0f, 260.0f})),
                                rn::Sprite{}, glm::vec4(1.0f), true);
    popUp.valueTx = &WrappedLabel(Element("Value", inside, Centered({160.0f, 220.0f}, {400.0f, 200.0f})),
                                  kHeading, rn::TextAnchor::MiddleCenter);
    popUp.descriptionTx =
        &WrappedLabel(Element("Description", inside, Centered({0.0f, -10.0f}, {680.0f, 220.0f})), kBody,
                      rn::TextAnchor::UpperCenter);

    popUp.priceImg = &Picture(Element("Currency", inside, Centered({-250.0f, -225.0f}, {90.0f, 90.0f})),
                              rn::Sprite{}, glm::vec4(1.0f), true);
    popUp.priceTx = &WrappedLabel(Element("Price", inside, Centered({-90.0f, -225.0f}, {180.0f, 100.0f})),
                                  kHeading, rn::TextAnchor::MiddleLeft);

    rn::Text* buyCaption = nullptr;
    rn::GameObject& buy = Element("Buy", inside, Centered({180.0f, -225.0f}, {300.0f, 150.0f}));
    // The plate starts white; the two colours the pop-up can give it are in popUp.color above.
    popUp.button_buy = &CaptionedButton(buy, glm::vec4(1.0f), &buyCaption);
    // The refusal is tied to the buy button and the price text, so both must be made before this
    // call.
    popUp.refusal =
        &AddPurchaseRefusal(*popUp.button_buy, *popUp.priceTx,
                            Element("Refusal", inside, Centered({0.0f, -148.0f}, {680.0f, 50.0f})));
    // Looked up after CaptionedButton has made the plate on this object, since the image belongs
    // to that plate.
    popUp.imageButton = buy.GetComponent<rn::Image>();
    popUp.buttonTx = buyCaption;

    rn::Text* adCaption = nullptr;
    // Fits tightly below the buy button: that one ends at -300, this one spans -365 to -305, and
    // the panel ends at -370. A taller button needs a larger panel.
    rn::GameObject& ad = Element("FreeForAd", inside, Centered({180.0f, -335.0f}, {300.0f, 60.0f}));
    popUp.button_free_rewardAd = &CaptionedButton(ad, kCalm, &adCaption);
    // Replaces the kLabel size that CaptionedButton gives its captions, as this plate is only 60
    // high.
    adCaption->SetFontSize(kCaption);
    adCaption->SetText("Free");

    details.SetActive(true);
}

}  // namespace

void BuildScrollPage(rn::Transform& parent, std::shared_ptr<const ScrollContainer> catalogue) {
    BuildList(parent, catalogue);
    BuildPanel(parent, catalogue);
}

void CreateScrollUpgradeManager(std::shared_ptr<const ScrollContainer> catalogue) {
    rn::GameObject* object = rn::GameObject::Create("ScrollUpgradeManager");
    // Inactive while the catalogue is assigned, so the manager does not wake without it.
    object->SetActive(false);
    object->AddComponent<ScrollUpgradeManager>().scrollContainer = std::move(catalogue);
    object->SetActive(true);
}
