#pragma once

namespace rn {

// What the program does before it opens its window: big freed blocks go back to the system
// (the sound recipes' scratch signals, megabytes each, are made on every core at start-up and
// would otherwise stay in each thread's heap for the whole run), and the sounds are started on
// other threads so they are made while the window opens.
void PrepareProgram();

}  // namespace rn
