#pragma once
// Heap allocations made through operator new since the benchmark binary started.
namespace purrlo::bench {
long HeapAllocations();
extern int gTraceAllocations;
}
