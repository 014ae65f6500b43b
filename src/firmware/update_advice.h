#pragma once
// Why an update run failed, and what the technician does next: one plain
// sentence per failure. The updater names its failure in its last message;
// the window, the command line and the records only show the sentence.

#include <string>

namespace firmware {

enum class UpdateFailure {
    unknown,             // a failure the updater did not name
    image_refused,       // the image's path or content
    port_unavailable,    // the port could not be opened, twice
    cancelled,           // the stop flag at a check point
    device_rejected,     // ANNOUNCE answered with a refusal
    device_silent,       // the device stopped confirming blocks
    blocks_unconfirmed,  // blocks never confirmed: not finalized
    not_validated,       // FINALIZE answered with a validate code other than 0: not flashed
    line_lost,           // the port failed before programming began
    network_lost,        // the connection to a network gateway dropped before programming began
    line_lost_flashing,  // the port failed while the device programs
    program_error,       // an error of ours or of the settings (unit id, file name)
};

// What to do next, as one sentence. Pure.
std::string update_advice(UpdateFailure failure);

}  // namespace firmware
