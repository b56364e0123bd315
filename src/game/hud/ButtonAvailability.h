#pragma once

namespace rn {
class Button;
}  // namespace rn

// A button that cannot act looks it: not interactable, its plate faded by its disabled tint and
// its caption faded with it.
void ShowAvailable(rn::Button& button, bool available);
