#pragma once
// Asks the inverter who it is; a visit learns the serial number its events
// are kept under and records the identification before this returns.

#include <optional>

#include "firmware/device_info.h"
#include "history/visit.h"
#include "procedure/connect.h"

namespace procedure {

// The identification; null when the inverter did not answer.
std::optional<firmware::DeviceInfo> identify(Client& client, int slave, history::Visit* visit = nullptr);

}  // namespace procedure
