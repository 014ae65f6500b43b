#pragma once
// One inverter's events as a front end works on it: the steps hand over
// what they did, the visit makes the events and commits each one before
// the step returns. Without a recorder it records nothing. Until the
// inverter has given its serial number there is nothing to key events by.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "firmware/device_info.h"
#include "history/recorder.h"
#include "settings/settings_file.h"

namespace history {

// A firmware update as it ended.
struct UpdateFacts {
    std::string image;  // path of the .vexa image
    bool fast = false;
    double seconds = 0;
    std::string outcome;  // "done", "failed", "stopped"
    std::string advice;   // what to do next after a failure
};

// A commissioning of the inverter as part of a plant run.
struct CommissioningFacts {
    std::string plant;  // the plan's file name
    int line = 0;       // from 1
    int slave = 0;
    std::string run_folder;
    std::string outcome;  // "done", "failed", "stopped"
};

class Visit {
public:
    explicit Visit(std::shared_ptr<Recorder> recorder = nullptr);

    // Whether anything is recorded at all.
    bool recording() const { return recorder_ != nullptr; }

    // Learns the inverter's serial number and records its identification;
    // an answer without one leaves the visit unable to record.
    void identified(const firmware::DeviceInfo& info);
    const std::optional<firmware::DeviceInfo>& identification() const { return identification_; }

    void settings_read(const settings::Readings& readings);
    // The registers of a row at `address` as last read or written here.
    std::optional<std::vector<std::uint16_t>> known(std::uint16_t address) const;
    // outcome: "written", "refused", "no answer", "not sent".
    void written(std::uint16_t address, const std::optional<std::vector<std::uint16_t>>& before,
                 const std::vector<std::uint16_t>& after, const std::string& outcome);
    // difference_s: the inverter's clock minus the time set, before.
    void clock_set(const std::optional<long long>& difference_s);
    void generation_switched(int from, int to);
    // Versions before from the last identification, after as the image names them.
    void updated(const UpdateFacts& update);
    void commissioned(const CommissioningFacts& commissioning);

    // Why events were not recorded, each reason once, in order; empty when
    // every event was committed.
    const std::vector<std::string>& not_recorded() const { return not_recorded_; }

private:
    void record(const char* kind, const std::string& payload);
    void lost(const std::string& why);

    std::shared_ptr<Recorder> recorder_;
    std::optional<firmware::DeviceInfo> identification_;
    std::string serial_;
    std::map<std::uint16_t, std::vector<std::uint16_t>> known_;
    std::vector<std::string> not_recorded_;
};

}  // namespace history
