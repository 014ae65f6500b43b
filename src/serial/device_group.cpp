/*
 * Looks up the owner group of a device node with stat and then the group database; the Windows
 * build returns an empty name.
 */
#include "serial/device_group.h"

#ifndef _WIN32
#include <grp.h>
#include <sys/stat.h>

#include <vector>
#endif

namespace serial {

#ifdef _WIN32

std::string device_group(const std::string&) { return {}; }

#else

std::string device_group(const std::string& path) {
    struct stat node {};
    if (::stat(path.c_str(), &node) != 0) return {};
    // getgrgid_r: another thread may be looking up groups too.
    std::vector<char> buffer(16384);
    struct group entry {};
    struct group* found = nullptr;
    // An id without a group entry also returns 0, but leaves found null.
    if (::getgrgid_r(node.st_gid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr)
        return found->gr_name;
    return std::to_string(node.st_gid);
}

#endif

}  // namespace serial
