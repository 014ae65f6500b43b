#pragma once
// What the benchmark measures of its own process, on Linux and on Windows.

namespace bench {

// CPU seconds the calling thread has used so far.
double thread_cpu_seconds();
// Starts a fresh peak for the next run; false where the platform cannot.
bool reset_peak_memory();
// The peak resident memory since the last reset, in KiB; -1 where unknown.
long peak_memory_kib();
// The process id, for names of temporary files.
long process_id();

}  // namespace bench
