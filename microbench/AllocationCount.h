#ifndef BENCH_ALLOCATION_COUNT_H
#define BENCH_ALLOCATION_COUNT_H

// How many times the benchmark program has allocated with operator new so
// far; benchmarks read it before and after the code they watch.
long allocationCount();

#endif
