/*
 * Fills in a new daily task, drawing its reward first and its reward kind second.
 */
#include "game/save/CurrentTask.h"

#include "engine/core/Random.h"

CurrentTask::CurrentTask(std::string taskName, int current, int max)
    : currentDaily(current),
      maxDaily(max),
      reward(rn::Random::Range(10, 14)),
      rewardTipe(rn::Random::Range(1, 9)),
      currentTaskName(std::move(taskName)) {}
