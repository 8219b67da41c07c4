#pragma once
// The program started afresh without its event loop, as tests and benchmarks drive it.

// Everything start-up does before the event loop runs, then the application's and the main
// window's Open events; the settings of an earlier start are dropped first.
void StartProgramForTest();
