#include "procedure/identify.h"

#include "settings/identification.h"

namespace procedure {

std::optional<firmware::DeviceInfo> identify(Client& client, int slave, history::Visit* visit) {
    auto info = settings::read_identification(client, slave);
    if (info && visit) visit->identified(*info);
    return info;
}

}  // namespace procedure
