/*
 * Turns a signed clock difference in seconds into a short phrase: the sign gives behind or ahead,
 * the size chooses the units. difference_text is the English of the same sentence, so the log and
 * the window cannot disagree.
 */
#include "commission/clock_difference.h"

#include <cstdlib>

namespace commission {

std::string difference_text(long long difference_s) { return difference_sentence(difference_s).english(); }

i18n::Sentence difference_sentence(long long difference_s) {
    auto said = [](const char* pattern, std::vector<i18n::Sentence> values = {}) {
        return i18n::Sentence("PlantRun", pattern, std::move(values));
    };
    if (difference_s == 0) return said(TRANSLATABLE("PlantRun", "right"));
    const bool behind = difference_s < 0;
    const long long off = std::llabs(difference_s);
    const auto n = [](long long value) { return i18n::Sentence(std::to_string(value)); };
    if (off < 60)
        return behind ? said(TRANSLATABLE("PlantRun", "%1 s behind"), {n(off)})
                      : said(TRANSLATABLE("PlantRun", "%1 s ahead"), {n(off)});
    // 65 gives "1 min 5 s ahead"; hours are not split off, so 7200 gives "120 min 0 s ahead".
    if (off < 86400)
        return behind ? said(TRANSLATABLE("PlantRun", "%1 min %2 s behind"), {n(off / 60), n(off % 60)})
                      : said(TRANSLATABLE("PlantRun", "%1 min %2 s ahead"), {n(off / 60), n(off % 60)});
    // -90000 gives "1 d 1 h behind"; the minutes left over are dropped.
    return behind ? said(TRANSLATABLE("PlantRun", "%1 d %2 h behind"), {n(off / 86400), n(off % 86400 / 3600)})
                  : said(TRANSLATABLE("PlantRun", "%1 d %2 h ahead"), {n(off / 86400), n(off % 86400 / 3600)});
}

}  // namespace commission
