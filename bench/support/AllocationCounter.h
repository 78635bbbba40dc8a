// Counts every call of the global allocation functions in a benchmark
// program, so a benchmark can report its allocations per frame or per call.
// Link bench/support/AllocationCounter.cpp into the program to use it.
#pragma once

namespace benchsupport {

// Allocations made by the program so far (all threads).
long long AllocationCount();
// Allocations made so far by the calling thread only: a frame's own, apart
// from what the game's other threads (the save writer) do meanwhile.
long long AllocationCountOnThisThread();

}  // namespace benchsupport
