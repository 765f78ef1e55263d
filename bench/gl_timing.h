// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// How the benchmarks that draw are timed. llvmpipe draws on threads of its own,
// so the main thread's CPU time says little: runs are sized by the wall clock,
// and the CPU time reported is the whole process's, which a machine busy with
// other work inflates far less than the wall clock.
#pragma once
#include <benchmark/benchmark.h>

namespace skid::bench {

inline void timedAsDrawing(benchmark::internal::Benchmark* benchmark) {
  benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}

}  // namespace skid::bench
