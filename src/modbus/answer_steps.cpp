/*
 * Gathers how much later than the line's pace answers came in, and tells a step once three of
 * those delays agree. The answer method stores a delay only when it is long enough, take_notice
 * looks for the agreeing three, and once it has told, both do nothing until reset.
 */
#include "modbus/answer_steps.h"

#include <fmt/format.h>

#include <algorithm>

namespace modbus {

namespace {

// One answer late by chance (a busy computer) says nothing; three alike do.
constexpr std::size_t ANSWERS_TO_TELL = 3;
constexpr auto MIN_STEP = std::chrono::microseconds(4000);
constexpr unsigned BITS_PER_CHAR = 11;
constexpr unsigned MIN_STEP_CHARS = 4;

std::chrono::microseconds wire_time(std::size_t chars, unsigned baudrate) {
    // A rate of 0 counts as 1, so the division holds.
    return std::chrono::microseconds(chars * BITS_PER_CHAR * 1'000'000ULL / std::max(baudrate, 1U));
}

}  // namespace

void AnswerSteps::reset() {
    held_back_.clear();
    told_ = false;
}

void AnswerSteps::answer(std::chrono::microseconds first_to_last, std::size_t bytes, unsigned baudrate) {
    if (told_ || bytes < 2) return;
    // Ten bytes at 9600 baud span nine characters, 10312 us; taking 26312 us makes this 16000.
    const auto late = first_to_last - wire_time(bytes - 1, baudrate);
    if (late >= std::max(MIN_STEP, wire_time(MIN_STEP_CHARS, baudrate))) held_back_.push_back(late);
}

std::optional<int> AnswerSteps::take_notice() {
    if (told_ || held_back_.size() < ANSWERS_TO_TELL) return std::nullopt;
    // A timer holds answers back by about the same time each time; a busy
    // computer's delays scatter.
    std::vector<std::chrono::microseconds> sorted = held_back_;
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 0; i + ANSWERS_TO_TELL <= sorted.size(); ++i) {
        const auto low = sorted[i];
        const auto high = sorted[i + ANSWERS_TO_TELL - 1];
        // Three neighbours agree when the highest is within 1.25 times the lowest: of 5, 16, 16.2
        // and 17 ms, the last three do.
        if (high * 4 > low * 5) continue;
        told_ = true;
        // The middle one, rounded: 16200 us gives 16.
        return static_cast<int>((sorted[i + ANSWERS_TO_TELL / 2].count() + 500) / 1000);
    }
    return std::nullopt;
}

std::string answer_steps_text(int step_ms) {
    std::string text = fmt::format(
        "answers arrive in steps of about {} ms: the adapter's latency timer holds them back", step_ms);
#ifdef _WIN32
    text += "; set it to 1 ms in Device Manager: the port's Properties, Port Settings, Advanced, Latency Timer";
#endif
    return text;
}

}  // namespace modbus
