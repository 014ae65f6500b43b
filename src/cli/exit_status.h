#pragma once
// The command line's exit statuses, as documented in --help and the README.

namespace cli {

enum ExitStatus : int {
    EXIT_OK = 0,
    // The device or the link failed: no answer, an exception response, a failed update.
    EXIT_DEVICE_FAILURE = 1,
    // Bad usage or bad input: unknown option or row, refused value, missing file, bad image.
    EXIT_BAD_INPUT = 2,
};

// The worse of two statuses: bad input outranks a device failure.
inline int worse_status(int a, int b) { return a > b ? a : b; }

}  // namespace cli
