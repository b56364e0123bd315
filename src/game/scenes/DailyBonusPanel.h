#pragma once

namespace rn {
class Transform;
}

// The daily bonus on the task tab's page, above the tasks: the offer and its collect button while
// today's bonus is there to take, a word about tomorrow once it is taken. For a scene being built.
void BuildDailyBonusPanel(rn::Transform& page);
