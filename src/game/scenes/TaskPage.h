#pragma once

namespace rn {
class Transform;
}

// The daily tasks on the task tab's page: a panel whose rows the task manager builds from every
// record announced. For a scene being built.
void BuildDailyTasks(rn::Transform& page);
