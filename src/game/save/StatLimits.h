#pragma once

#include "game/save/SaveObject.h"

// Keeps the ninja's characteristics in a record within what play can use. An edited record may
// hold 3.4e38 for the route length and 2147483647 ricochets, which would drive the aim's route
// loop until memory runs out, or a sight radius no physics shape can take. Each characteristic
// that had to be clamped is logged once a run, with the value found and the value used.
void ClampStats(SaveObject& record);
