/*
 * Builds the level page when receivData announces a record: one button per entry of the
 * container's gameField, each set up from the record, labelled and passed to the IconLayout.
 * GlobalGameBools::LevelListIsReady keeps later announcements from building the list twice. The
 * scroller is told after the build, so that it finds the buttons in place.
 */
#include "game/menu/LevelButtonsManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/EventSender.h"
#include "game/frame/GlobalGameBools.h"
#include "game/level/GameFieldContainer.h"
#include "game/menu/IconLayout.h"
#include "game/menu/LevelSelectionButton.h"
#include "game/menu/ScrollButtonsContainer.h"
#include "game/save/SaveController.h"

namespace {

std::string LevelLabel(int number) {
    return "<size=200%>" + std::to_string(number) + "</size>\nLevel";
}

}  // namespace

void LevelButtonsManager::OnEnable() {
    subscriptions_.Connect(EventSender::receivData, this, &LevelButtonsManager::AddLevelButton);
}

void LevelButtonsManager::OnDisable() {
    subscriptions_.DisconnectAll();
}

void LevelButtonsManager::AddLevelButton(SaveObject saveObject) {
    if (fieldContainer && buttonTemplate && iconLayout && !GlobalGameBools::LevelListIsReady) {
        BuildList(saveObject);
    } else {
        rn::LogWarning("LevelButtonsManager: a reference is not assigned or the list is built already");
    }
    if (ScrollButtonsContainer* scroller = scroll.Get()) {
        scroller->GetFirstAndLastButtons();
    }
    GlobalGameBools::LevelListIsReady = true;
    rn::Log("list Is Ready");
    // Written to the shared record, since the parameter is a copy. The value is one less than the
    // number of buttons, which is the last zero-based level: 10 buttons give 9. The cast comes
    // before the subtraction, so an empty list gives -1 instead of wrapping round.
    SaveController::saveObject.totalLevelsNumber = static_cast<int>(ButtonList.size()) - 1;
    rn::Log("ButtonList " + std::to_string(ButtonList.size()));
}

// Uses the container, template and layout without testing them; AddLevelButton checks all three
// before calling.
void LevelButtonsManager::BuildList(const SaveObject& saveObject) {
    ButtonList.clear();
    const int levels = static_cast<int>(fieldContainer->gameField.size());
    for (int i = 0; i < levels; ++i) {
        rn::GameObject* button = rn::Instantiate(buttonTemplate, &transform());
        if (auto* selection = button->GetComponent<LevelSelectionButton>()) {
            // The button gets the zero-based index that the record is searched by, while its label
            // shows one more: index 0 reads as level 1.
            selection->SetUpButton(saveObject, i);
        }
        if (rn::Text* label = button->GetComponentInChildren<rn::Text>()) {
            label->SetText(LevelLabel(i + 1));
        } else {
            rn::LogError("LevelButtonsManager: the level button template has no text label");
        }
        ButtonList.push_back(&rn::RequireRectTransform(*button));
    }
    iconLayout->icons = ButtonList;
    iconLayout->ArrangeIconsInEditor();
}
