#pragma once

// The cursor keeper of the whole run. Every scene that needs it calls this while it is built; a
// keeper that already lives stays, and the new copy removes itself once it has set the scene's
// starting cursor.
void CreateGlobalPointerManager();
