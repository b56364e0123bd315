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
// The first-load benchmark runs it as a child that loads one level, fresh, and writes its stages.
bool IsFirstLoadChild(int argc, char** argv);
int RunFirstLoadChild(char** argv);

}  // namespace rn::bench
