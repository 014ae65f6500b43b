/*
 * Turns the reason a run failed into the one sentence that tells the user what to do next. Each
 * named case returns at once, and whatever leaves the switch gets the general advice at the end.
 */
#include "firmware/update_advice.h"

#include "log/translatable.h"

namespace firmware {

// "Resume" is true to the device: an ANNOUNCE of the same image makes it
// answer with the offset it holds, and the transfer goes on from there.
std::string update_advice(UpdateFailure failure)
{
    switch (failure) {
        case UpdateFailure::image_refused:
            return TRANSLATABLE("UpdateAdvice",
                                "Choose a readable, non-empty .vexa image and start the update again.");
        case UpdateFailure::port_unavailable:
            return TRANSLATABLE("UpdateAdvice",
                                "Close any other program that uses the port, check that the adapter is plugged in, "
                                "then start the update again.");
        case UpdateFailure::cancelled:
            return TRANSLATABLE("UpdateAdvice",
                                "Start the update again when you are ready: the inverter resumes from the last block "
                                "it confirmed.");
        case UpdateFailure::device_rejected:
            return TRANSLATABLE("UpdateAdvice",
                                "The inverter refused this image: check that it is meant for this inverter model, "
                                "then start the update again.");
        // These share one remedy: restore the line and announce the same image again, which
        // continues from the offset the device holds.
        case UpdateFailure::device_silent:
        case UpdateFailure::blocks_unconfirmed:
        case UpdateFailure::line_lost:
            return TRANSLATABLE("UpdateAdvice",
                                "Check the cable, the adapter and the inverter's power, then start the update again "
                                "to resume where it stopped.");
        case UpdateFailure::not_validated:
            return TRANSLATABLE("UpdateAdvice",
                                "The inverter found the image it received faulty and did not program it: check the "
                                "line, then start the update again to resume where it stopped.");
        // FirmwareUpdater::run() picks this over line_lost when the port error is of the kind
        // `dropped`, so the advice names the gateway instead of the cable and adapter.
        case UpdateFailure::network_lost:
            return TRANSLATABLE("UpdateAdvice",
                                "Check the network and the gateway, then start the update again to resume where it "
                                "stopped.");
        // The only advice that does not say to start again: the device is programming by itself by
        // then, so power must stay on.
        case UpdateFailure::line_lost_flashing:
            return TRANSLATABLE("UpdateAdvice",
                                "The inverter was already programming: leave its power on, wait a few minutes, then "
                                "connect to it and check its versions.");
        // Comes from a FrameError, such as a unit id of 300 or a file name with non-ASCII letters,
        // which would fail the same way again until the setting changes.
        case UpdateFailure::program_error:
            return TRANSLATABLE("UpdateAdvice",
                                "Check the slave address and the image's file name (plain letters and digits), then "
                                "start the update again.");
        // A plain done(false) carries this value, so errors without a reason of their own end
        // here.
        case UpdateFailure::unknown:
            break;
    }
    return TRANSLATABLE("UpdateAdvice",
                        "Read the last lines of the log, check the line and the inverter's power, then start the "
                        "update again.");
}

}  // namespace firmware
