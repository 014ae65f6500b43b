#pragma once
// The main window's own sentences about its link: they name its buttons
// (Connect, Refresh) and what it does next (reconnect, disconnect). A
// failure's own sentence comes from the library that knows the failure.

#include "modbus/diagnosis.h"

namespace link_texts {

// generation: 3 or 4; echo: the adapter hands back what it sends.
modbus::Diagnosis connected(const modbus::LinkSettings& settings, int generation, bool echo = false);
modbus::Diagnosis connecting(const modbus::LinkSettings& settings);
modbus::Diagnosis reconnecting(const modbus::LinkSettings& settings, int seconds);
modbus::Diagnosis disconnected();

// The port list is empty while disconnected.
modbus::Diagnosis no_ports();
// Connect pressed with a port that is not listed (or none at all).
modbus::Diagnosis port_not_listed(const modbus::LinkSettings& settings);
// The port did not open: a missing port is told with the Refresh button.
modbus::Diagnosis open_failure(const modbus::LinkFailure& failure, const modbus::LinkSettings& settings);
// The slave address field holds no usable number.
modbus::Diagnosis bad_slave(const modbus::LinkSettings& settings);

// A failure of a link that had answered: a device silent now has stopped
// answering; its slave address and baud rate were right a moment ago.
std::optional<modbus::Diagnosis> lost_link(const modbus::LinkFailure& failure, const modbus::LinkSettings& settings);

// The device refused the new slave address and baud rate.
modbus::Diagnosis rs485_rejected(const modbus::LinkSettings& settings);
// The switch to G3 (or G4) was refused, as exception_sentence words it.
modbus::Diagnosis switch_refused(const modbus::LinkSettings& settings, const i18n::Sentence& why, int generation);
modbus::Diagnosis switched_to_g4();

}  // namespace link_texts
