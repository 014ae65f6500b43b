#include "commission/plant_run.h"

#include <thread>

#include <fmt/format.h>

#include "commission/line_scan.h"

namespace commission {

namespace {

// The inverter run names its slave before what it does; a row of that slave needs only the rest.
std::string without_slave(const std::string& status, int slave) {
    const std::string prefix = fmt::format("slave {}: ", slave);
    return status.rfind(prefix, 0) == 0 ? status.substr(prefix.size()) : status;
}

std::vector<InverterRecord> run_line(std::size_t index, const RunInputs& inputs, const LinkOpener& open,
                                     const std::shared_ptr<firmware::StopFlag>& stop, const PlantObserver& observer) {
    const PlanLine& line = inputs.plan.lines[index];
    const Reporter reporter{[&](const std::string& text) {
                                if (observer.status) observer.status(index, text);
                            },
                            observer.event};
    std::vector<int> slaves = line.slaves;
    if (line.scan) slaves = scan_line(line, *stop, reporter);
    if (observer.line_slaves) observer.line_slaves(index, slaves);
    std::vector<InverterRecord> records;
    for (std::size_t i = 0; i < slaves.size(); ++i) {
        const InverterTask task{index, line.port, line.baud, slaves[i]};
        InverterRecord record;
        if (stop->load()) {
            record.line = index;
            record.port = line.port;
            record.baud = line.baud;
            record.slave = slaves[i];
        } else {
            const Reporter numbered{[&](const std::string& text) {
                                        reporter.status(fmt::format("inverter {} of {}, {}", i + 1, slaves.size(), text));
                                        if (observer.inverter_status)
                                            observer.inverter_status(index, slaves[i], without_slave(text, slaves[i]));
                                    },
                                    reporter.event};
            record = commission_inverter(task, inputs, open, stop, numbered);
        }
        if (observer.finished) observer.finished(record);
        records.push_back(std::move(record));
    }
    reporter.status(stop->load() ? "stopped" : fmt::format("finished, {} inverter{}", slaves.size(),
                                                           slaves.size() == 1 ? "" : "s"));
    return records;
}

}  // namespace

std::vector<InverterRecord> run_plant(const RunInputs& inputs, const LinkOpener& open,
                                      const std::shared_ptr<firmware::StopFlag>& stop, const PlantObserver& observer) {
    // One slot per line, each written by its own thread only, read after the joins.
    std::vector<std::vector<InverterRecord>> per_line(inputs.plan.lines.size());
    std::vector<std::thread> threads;
    for (std::size_t index = 0; index < per_line.size(); ++index) {
        threads.emplace_back([&, index] {
            try {
                per_line[index] = run_line(index, inputs, open, stop, observer);
            } catch (const std::exception& e) {
                if (observer.event)
                    observer.event(fmt::format("{}: the line's run ended early: {}", inputs.plan.lines[index].port,
                                               e.what()));
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    std::vector<InverterRecord> records;
    for (auto& line : per_line)
        for (auto& record : line) records.push_back(std::move(record));
    return records;
}

}  // namespace commission
