#pragma once
// The slave addresses that answer on a line the plan asks to scan.

#include <vector>

#include "commission/inverter_run.h"
#include "commission/plan_file.h"

namespace commission {

// Scans line.scan at the line's baud rate only; reads, writes nothing. Ends
// early, with what it found so far, once stop is set.
std::vector<int> scan_line(const PlanLine& line, const firmware::StopFlag& stop, const Reporter& reporter);

}  // namespace commission
