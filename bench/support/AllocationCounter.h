// Counts every call of the allocation functions (malloc and kin) in a benchmark
// program, so a benchmark can report its allocations per frame or per call.
// Link bench/support/AllocationCounter.cpp into the program to use it.
//
// To find where counted allocations come from, run the benchmark with
// ROOMFALL_ALLOC_TRACE=1 in the environment: every allocation the calling
// thread makes between TraceAllocations(true) and TraceAllocations(false)
// then writes a backtrace to stderr (frames as "binary(+offset)"; resolve
// them with `addr2line -f -C -e <binary> <offset>`).
#pragma once

namespace benchsupport {

// Allocations made by the program so far (all threads).
long long AllocationCount();
// Allocations made so far by the calling thread only: a frame's own, apart
// from what the game's other threads (the save writer) do meanwhile.
long long AllocationCountOnThisThread();

// Turns the backtrace of this thread's allocations on or off; does nothing
// unless ROOMFALL_ALLOC_TRACE is set (read once, on the first call).
void TraceAllocations(bool on);

}  // namespace benchsupport
