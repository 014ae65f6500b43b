#include "commission/clock_difference.h"

#include <cstdlib>

#include <fmt/format.h>

namespace commission {

std::string difference_text(long long difference_s) {
    if (difference_s == 0) return "right";
    const long long off = std::llabs(difference_s);
    const std::string amount = off < 60 ? fmt::format("{} s", off)
                               : off < 86400 ? fmt::format("{} min {} s", off / 60, off % 60)
                                             : fmt::format("{} d {} h", off / 86400, off % 86400 / 3600);
    return amount + (difference_s < 0 ? " behind" : " ahead");
}

}  // namespace commission
