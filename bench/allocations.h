#pragma once
// Heap allocations since the benchmark program started (counted by the replaced
// operator new in core_bench.cpp).
long BenchAllocations();
