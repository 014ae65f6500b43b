#pragma once
// Asks the driver of a USB serial adapter to hand on received bytes at once
// instead of at its latency timer (16 ms by default on common chips).

namespace serial {

// Linux: sets ASYNC_LOW_LATENCY through TIOCSSERIAL where the driver takes
// it (no root needed). A port that refuses (a pseudo-terminal, most built-in
// ports) is used as it is, silently. Elsewhere nothing happens.
void request_low_latency(int fd);

}  // namespace serial
