/*
 * Passes the settings reader's answer through unchanged, after telling the visit, when there is
 * one, whether the inverter identified itself.
 */
#include "procedure/identify.h"

#include "settings/identification.h"

namespace procedure {

std::optional<firmware::DeviceInfo> identify(Client& client, int slave, history::Visit* visit) {
    auto info = settings::read_identification(client, slave);
    if (visit && info) visit->identified(*info);
    if (visit && !info) visit->not_identified();
    return info;
}

}  // namespace procedure
