#pragma once

// Look of a level; the save record stores the number, so the order is fixed.
enum class EnvironmentTipe { Day, Night, SeaDay, SeaNight };
