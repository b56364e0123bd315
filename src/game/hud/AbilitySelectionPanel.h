#pragma once

#include "engine/core/Component.h"

// Marks the panel that holds the ability buttons.
class AbilitySelectionPanel : public rn::Component {};
