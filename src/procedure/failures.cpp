/*
 * Turns the ways a procedure can go wrong into Failure values and gives each a short summary. An
 * exception is classified by exchange_failure and goes on to link_failure; the result of a write
 * goes to result_failure, which tells a refusal by the device from a broken exchange. Broken
 * exchanges meet in failure_with_sentence, which prefers a specific diagnosis and otherwise fills
 * in the caller's sentence.
 */
#include "procedure/failures.h"

#include "modbus/client.h"
#include "modbus/diagnosis.h"

namespace procedure {

namespace {

// Carries the text alone, without a translatable sentence beside it.
modbus::Diagnosis error(std::string text) { return {modbus::Severity::error, std::move(text)}; }

// cut_short: a marked sentence with the slave as %1 and the failure's text as %2.
Failure failure_with_sentence(const modbus::LinkFailure& failure, const modbus::LinkSettings& link, const char* cut_short) {
    Failure out{Cause::link, failure.kind, std::nullopt, {}, {}};
    if (auto diagnosis = modbus::diagnose_failure(failure, link)) {
        out.diagnosis = std::move(*diagnosis);
    } else {
        i18n::Sentence sentence(modbus::DIAGNOSIS_CONTEXT, cut_short, {link.slave, failure.text});
        // Braces evaluate from left to right, so english() has read the sentence before the move
        // takes its content.
        out.diagnosis = {modbus::Severity::error, sentence.english(), std::move(sentence)};
    }
    return out;
}

}  // namespace

std::string summary_of(const Failure& failure) {
    switch (failure.cause) {
        case Cause::device_refused: return "refused";
        case Cause::bad_input: return "refused, nothing sent";
        case Cause::stopped: return "stopped";
        case Cause::update_failed: return "update failed";
        // A link failure is the one cause that needs the second switch, where its kind picks the
        // words; the others are settled by the cause alone.
        case Cause::link: break;
    }
    switch (failure.kind) {
        case modbus::FailureKind::no_answer: return "no answer";
        case modbus::FailureKind::crc_mismatch:
        case modbus::FailureKind::bad_reply: return "garbled answer";
        default: return "link failed";
    }
}

modbus::LinkSettings link_of(const std::string& port, unsigned baud, int slave) {
    return modbus::LinkSettings{port, static_cast<long long>(baud), std::to_string(slave)};
}

modbus::LinkSettings link_of(const modbus::ModbusRtuClient& client, int slave) {
    return link_of(client.port_name(), client.baudrate(), slave);
}

// Takes an exception_ptr so that a catch (...) block can pass on whatever it caught without
// knowing its type.
Failure exchange_failure(std::exception_ptr failure, const modbus::LinkSettings& link) {
    return link_failure(modbus::classify_failure(failure), link);
}

Failure link_failure(const modbus::LinkFailure& failure, const modbus::LinkSettings& link) {
    return failure_with_sentence(failure, link, TRANSLATABLE("Diagnosis", "The exchange with slave %1 was cut short: %2."));
}

Failure result_failure(const modbus::LinkResult& result, const modbus::LinkSettings& link) {
    // Call this only for a write that failed: a response is taken as a refusal without a look at
    // is_error, and its exception code goes into the diagnosis. With no response the reason is in
    // result.failure.
    if (result.response) {
        const std::uint8_t code = result.response->exception_code;
        return Failure{Cause::device_refused, modbus::FailureKind::none, code,
                       modbus::diagnose_exception(code, result.address, link), {}};
    }
    return failure_with_sentence(result.failure, link, TRANSLATABLE("Diagnosis", "The write to slave %1 was cut short: %2."));
}

Failure input_failure(const std::string& sentence) {
    // Cause and kind both say bad_input; summary_of goes by the cause and gives "refused, nothing
    // sent", so this is for input turned down before a write.
    return Failure{Cause::bad_input, modbus::FailureKind::bad_input, std::nullopt, error(sentence), {}};
}

}  // namespace procedure
