#pragma once

namespace rn::bench {

// Each adds its benchmarks for the levels there are now (main calls them before running).
void RegisterGameFrameBenchmarks();
void RegisterLevelLoadBenchmarks();
void RegisterMenuBenchmarks();
void RegisterStartUpBenchmarks();
void RegisterPeakMemoryBenchmarks();
void RegisterRenderBenchmarks();

// The start-up benchmark runs this program again as a child that starts the game and reports.
bool IsFirstFrameChild(int argc, char** argv);
int RunFirstFrameChild(char** argv);

}  // namespace rn::bench
