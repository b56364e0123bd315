#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "../menu/MenuFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/frame/EventConnections.h"
#include "game/frame/GameClock.h"
#include "game/menu/DailyBonus.h"
#include "game/menu/DailyTaskManager.h"
#include "game/menu/IconsPosition.h"
#include "game/menu/TaskRoot.h"

namespace daily_test {

using namespace std::chrono_literals;

// A burst of reward icons as the hub carried it.
struct Flight {
    IconTipe kind;
    int count;
    glm::vec2 start;
    glm::vec2 end;
};

struct Flights {
    std::vector<Flight> seen;
    void Heard(IconTipe kind, int count, glm::vec2 start, glm::vec2 end) {
        seen.push_back({kind, count, start, end});
    }
};

// The real menu on a clock that stands at noon on 10 March 2024 until a test moves it.
class DailyFixture : public menu_test::MenuFixture {
protected:
    static constexpr std::chrono::local_days kToday{2024y / std::chrono::March / 10};
    static constexpr const char* kTodayText = "2024-03-10";
    static constexpr const char* kYesterdayText = "2024-03-09";

    void SetUp() override {
        MenuFixture::SetUp();
        GameClock::Use(&clock);
        hearing.Connect(EventSender::spawnIcons, &flights, &Flights::Heard);
    }
    void TearDown() override {
        hearing.DisconnectAll();
        GameClock::Use(nullptr);
        MenuFixture::TearDown();
    }
    void StartOver() {
        TearDown();
        SetUp();
    }

    // The menu with this record stored, on the task tab.
    void OpenTasks(const SaveObject& stored) {
        OpenMenu(stored);
        Click(*rn::GameObject::Find("TasksTab"));
        flights.seen.clear();
        heard.Clear();
    }

    static DailyBonus& Bonus() { return The<DailyBonus>("DailyBonus"); }
    static bool Offered() { return Bonus().canvas->enabled(); }
    static std::string OfferText() { return Bonus().dailyBonus->text(); }

    // The rows of the last build, in task order.
    static std::vector<TaskRoot*> Rows() {
        std::vector<TaskRoot*> rows;
        for (const rn::Ref<rn::GameObject>& row : The<DailyTaskManager>("TaskRows").roots) {
            rows.push_back(row ? row->GetComponent<TaskRoot>() : nullptr);
        }
        return rows;
    }

    static glm::vec2 CounterOf(IconTipe kind) {
        const IconsPosition& targets = *IconsPosition::instance;
        return CenterOf(*(kind == IconTipe::Gem ? targets.gemPos : targets.coinPos));
    }

    FixedClock clock{kToday + 12h};
    Flights flights;
    EventConnections hearing;
};

}  // namespace daily_test
