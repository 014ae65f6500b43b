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
#include "log/translatable.h"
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

    // For a front end that reads before it identifies (the window's
    // connect): events made before the serial number is known wait, with
    // their time, and are recorded behind the identification.
    void hold_until_identified() { holding_ = true; }

    // Learns the inverter's serial number and records any events held,
    // then its identification; an answer without one leaves the visit
    // unable to record.
    void identified(const firmware::DeviceInfo& info);
    // The inverter did not answer the identification: events held are not recorded.
    void not_identified();
    // The identification an earlier visit recorded, for the same inverter
    // reached again (at new bus settings): events are keyed by it, and no
    // identification event is made for it.
    void continues(const firmware::DeviceInfo& info);
    const std::optional<firmware::DeviceInfo>& identification() const { return identification_; }

    void settings_read(const settings::Readings& readings);
    // The `count` registers from `address` on as last read or written here,
    // from the rows that cover them; null when one of them was not seen.
    std::optional<std::vector<std::uint16_t>> known(std::uint16_t address, std::size_t count) const;
    // A front end that must send nothing but its own requests (the window,
    // whose exchanges are pinned) keeps a write's value before only when
    // the visit saw it; others read it just before the write.
    void never_read_before_writes() { reads_before_writes_ = false; }
    bool reads_before_writes() const { return reads_before_writes_; }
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
    const std::vector<i18n::Sentence>& not_recorded() const { return not_recorded_; }

private:
    struct Held {
        const char* kind;
        std::string payload;
        std::string time;
    };
    void record(const char* kind, const std::string& payload, const std::string& time = {});
    void record_held();
    void lost(const i18n::Sentence& why);

    std::shared_ptr<Recorder> recorder_;
    std::optional<firmware::DeviceInfo> identification_;
    std::string serial_;
    std::map<std::uint16_t, std::uint16_t> known_;  // each register as last seen, by its address
    void keep(std::uint16_t address, const std::vector<std::uint16_t>& registers);
    bool holding_ = false;
    bool reads_before_writes_ = true;
    std::vector<Held> held_;
    std::vector<i18n::Sentence> not_recorded_;
};

}  // namespace history
