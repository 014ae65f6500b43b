#pragma once
// A simulated RS-485 line of a plant: an inverter at each slave address, each
// with a serial number of its own, answering on its pseudo-terminal.

#include <cstdint>
#include <memory>
#include <vector>

#include "inverter_sim.h"

namespace sim_test {

inline std::unique_ptr<sim::InverterSim> plant_line(std::vector<std::uint8_t> slaves) {
    sim::SimConfig config;
    config.plant = true;
    config.slave = slaves.front();
    config.more_slaves.assign(slaves.begin() + 1, slaves.end());
    auto line = std::make_unique<sim::InverterSim>(config);
    line->start();
    return line;
}

}  // namespace sim_test
