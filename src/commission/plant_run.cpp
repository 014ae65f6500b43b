/*
 * Commissions all lines of a plan in parallel and gathers one list of records. run_plant starts a
 * thread per line; run_line settles which slaves the line has, then hands them one at a time to
 * commission_inverter. The lines share the inputs, which are only read, the stop flag and the
 * observer. Observer callbacks can therefore run in several threads at once and must cope with
 * that.
 */
#include "commission/plant_run.h"

#include <algorithm>
#include <thread>

#include <fmt/format.h>

#include "commission/line_scan.h"

namespace commission {

namespace {

// A line is finished only when none of its inverters failed.
i18n::Sentence finished_status(bool stopped, const std::vector<InverterRecord>& records) {
    // A stop outranks the counts, even if every inverter had ended by then.
    if (stopped) return run_status(TRANSLATABLE("PlantRun", "stopped"));
    const auto failed = std::count_if(records.begin(), records.end(),
                                      [](const InverterRecord& r) { return r.outcome == Outcome::failed; });
    const auto inverters = static_cast<long>(records.size());
    // The test for failed > 0 matters for a line without inverters: 0 == 0 would otherwise read as
    // every inverter failed. With 3 records and 1 failure the next branch says 2 done, 1 failed.
    if (failed > 0 && failed == inverters) return run_status(TRANSLATABLE("PlantRun", "ended, every inverter failed"));
    if (failed > 0)
        return run_status(TRANSLATABLE("PlantRun", "ended: %1 done, %2 failed"),
                          {std::to_string(inverters - failed), std::to_string(failed)});
    if (inverters == 1) return run_status(TRANSLATABLE("PlantRun", "finished, 1 inverter"));
    return run_status(TRANSLATABLE("PlantRun", "finished, %1 inverters"), {std::to_string(inverters)});
}

std::vector<InverterRecord> run_line(std::size_t index, const RunInputs& inputs, const LinkOpener& open,
                                     const std::shared_ptr<firmware::StopFlag>& stop, const PlantObserver& observer) {
    const PlanLine& line = inputs.plan.lines[index];
    // The wrapper lets the code below report a status without testing whether the observer has a
    // callback. It captures by reference, so it must not outlive this call.
    const Reporter reporter{[&](const i18n::Sentence& status) {
                                if (observer.status) observer.status(index, status);
                            },
                            observer.event};
    // A copy, because the plan is const and a scan replaces the list with what it found.
    std::vector<int> slaves = line.slaves;
    if (line.scan) slaves = scan_line(line, *stop, reporter);
    if (observer.line_slaves) observer.line_slaves(index, slaves);
    // The line says which of its inverters is at work; that inverter's row, only what it does.
    auto inverter_status = [&](std::size_t i, const i18n::Sentence& doing) {
        reporter.status(run_status(TRANSLATABLE("PlantRun", "inverter %1 of %2, slave %3: %4"),
                                   {std::to_string(i + 1), std::to_string(slaves.size()), std::to_string(slaves[i]),
                                    doing}));
        if (observer.inverter_status) observer.inverter_status(index, slaves[i], doing);
    };
    std::vector<InverterRecord> records;
    for (std::size_t i = 0; i < slaves.size(); ++i) {
        const InverterTask task{index, line.port, line.baud, slaves[i]};
        InverterRecord record;
        // Checked before each inverter. After a stop the remaining ones still get a record, with
        // only their place filled in and the default outcome not_started, so they appear in the
        // results.
        if (stop->load()) {
            record.line = index;
            record.port = line.port;
            record.baud = line.baud;
            record.slave = slaves[i];
        } else {
            const Reporter numbered{[&](const i18n::Sentence& doing) { inverter_status(i, doing); }, reporter.event};
            record = commission_inverter(task, inputs, open, stop, numbered);
        }
        // Must come before the move below, which leaves record without its contents.
        if (observer.finished) observer.finished(record);
        records.push_back(std::move(record));
    }
    reporter.status(finished_status(stop->load(), records));
    return records;
}

}  // namespace

std::vector<InverterRecord> run_plant(const RunInputs& inputs, const LinkOpener& open,
                                      const std::shared_ptr<firmware::StopFlag>& stop, const PlantObserver& observer) {
    // One slot per line, each written by its own thread only, read after the joins.
    std::vector<std::vector<InverterRecord>> per_line(inputs.plan.lines.size());
    std::vector<std::thread> threads;
    for (std::size_t index = 0; index < per_line.size(); ++index) {
        // The index is captured by value since the loop goes on changing it. The references hold
        // because the threads are joined before this function returns.
        threads.emplace_back([&, index] {
            // An exception that left the thread's function would end the whole process; caught
            // here, it leaves the other lines running.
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
