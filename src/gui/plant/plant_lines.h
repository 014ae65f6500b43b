#pragma once
// A plant's lines as the technician gives them: from what "Find..." found,
// and the slave lists typed as text. No widgets.

#include <string>
#include <variant>
#include <vector>

#include "commission/plan_file.h"

// One inverter that answered a scan.
struct PlantHit {
    std::string port;
    unsigned baud = 0;
    int slave = 0;
};

// One line per port, in the order the ports were first found, each with its
// slaves in the order found. A line has one baud rate: hits on a port at
// another baud rate than its first are left out, and counted in `left_out`.
std::vector<commission::PlanLine> lines_from_hits(const std::vector<PlantHit>& hits, std::size_t* left_out = nullptr);

// "1,4,7-12": addresses 1 to 247 in the order given; or the sentence that says what to correct.
std::variant<std::vector<int>, std::string> parse_slaves(const std::string& text);

// The addresses as parse_slaves reads them, runs of three or more as ranges: "1-3,7".
std::string slaves_text(const std::vector<int>& slaves);
