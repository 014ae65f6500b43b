/*
 * Asks the operating system for the calling thread's kernel plus user time and the process's peak
 * memory, which covers a single run only if the reset before it succeeded.
 */
#include "process_stats.h"

#ifdef _WIN32
#include <windows.h>
#include <process.h>
#else
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <string>
#endif

namespace bench {

#ifdef _WIN32

double thread_cpu_seconds()
{
    FILETIME created, exited, kernel, user;
    if (!::GetThreadTimes(::GetCurrentThread(), &created, &exited, &kernel, &user)) return 0;
    // The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined;
    // high 1, low 0 gives 4294967296 ticks, about 429.5 s.
    const auto ticks = [](const FILETIME& t) {
        return (static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
    };
    return static_cast<double>(ticks(kernel) + ticks(user)) / 1e7;  // 100 ns ticks
}

// Windows keeps one peak for the process's life.
bool reset_peak_memory() { return false; }
long peak_memory_kib() { return -1; }
long process_id() { return static_cast<long>(::_getpid()); }

#else

double thread_cpu_seconds()
{
    rusage u{};
    ::getrusage(RUSAGE_THREAD, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

bool reset_peak_memory()
{
    std::ofstream refs("/proc/self/clear_refs");
    refs << "5";
    // Forces the buffered write out now, so a refused write shows in the returned stream state.
    refs.flush();
    return static_cast<bool>(refs);
}

long peak_memory_kib()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    // stol skips the padding and stops at the unit: "VmHWM:   5124 kB" gives 5124.
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

long process_id() { return static_cast<long>(::getpid()); }

#endif

}  // namespace bench
