#pragma once
// The clock the firmware updater waits on. Production runs on steady_clock
// with the procedure's exact durations; tests run the whole procedure on a
// scaled clock so that seconds of device pacing pass in milliseconds.

#include <algorithm>
#include <chrono>
#include <thread>

namespace firmware {

using Seconds = std::chrono::duration<double>;

class Clock {
public:
    virtual ~Clock() = default;
    // Monotonic time on this clock.
    virtual Seconds now() const = 0;
    virtual void sleep_for(Seconds d) = 0;
    // The real read time-out to give the serial port for a nominal one.
    // A serial read waits in real time, outside this clock, so a scaled clock
    // shortens it by the same factor as its sleeps.
    virtual std::chrono::milliseconds read_timeout(std::chrono::milliseconds nominal) const
    {
        return nominal;
    }
};

class SteadyClock final : public Clock {
public:
    Seconds now() const override
    {
        return std::chrono::steady_clock::now().time_since_epoch();
    }
    void sleep_for(Seconds d) override
    {
        if (d > Seconds::zero()) std::this_thread::sleep_for(d);
    }
};

// Time passes `speedup` times faster than real time: sleep_for(1 s) takes
// 1 s / speedup, and now() advances by speedup seconds per real second. The
// port's read time-out is divided by the same factor (at least 1 ms), so a
// pump that finds nothing costs the same share of every wait as in
// production. Device answers still take real time: keep the speedup low
// enough that the shortest wait for an answer (0.12 s per progress query)
// still outlasts the peer's reply latency once scaled.
class ScaledClock final : public Clock {
public:
    explicit ScaledClock(double speedup) : speedup_(std::max(1.0, speedup)) {}

    Seconds now() const override
    {
        return Seconds(std::chrono::steady_clock::now() - origin_) * speedup_;
    }
    void sleep_for(Seconds d) override
    {
        if (d > Seconds::zero()) std::this_thread::sleep_for(d / speedup_);
    }
    std::chrono::milliseconds read_timeout(std::chrono::milliseconds nominal) const override
    {
        auto scaled = std::chrono::milliseconds(
            static_cast<long long>(static_cast<double>(nominal.count()) / speedup_));
        return std::max(scaled, std::chrono::milliseconds(1));
    }
    double speedup() const { return speedup_; }

private:
    double speedup_;
    std::chrono::steady_clock::time_point origin_ = std::chrono::steady_clock::now();
};

}  // namespace firmware
