// The parsers of the device's update replies. Each result is checked against
// the bytes it came from: the announce code and resume offset (re-encoded
// with the frame codec's own word-swapped encoding), the validate code, and
// the missing blocks, which must be exactly the clear bits below the page's
// block count, in ascending order.
//
// Input: the page's block count (4 bytes), then the frame.

#include "firmware/frames.h"
#include "fuzz_input.h"

using firmware::Bytes;

namespace {

void check_announce(std::span<const std::uint8_t> fr) {
    const auto [code, offset] = firmware::_parse_announce(fr);
    if (fr.size() < 5 || fr[1] != 0x50 || fr[2] != 0x01) {
        FUZZ_CHECK(code == -1 && offset == 0);
        return;
    }
    FUZZ_CHECK(code == fr[3]);
    if (code == 1 && fr.size() >= 10)
        FUZZ_CHECK(firmware::_u32ws(offset) == Bytes(fr.begin() + 4, fr.begin() + 8));
    else
        FUZZ_CHECK(offset == 0);
}

void check_validate(std::span<const std::uint8_t> fr) {
    const int code = firmware::_parse_validate(fr);
    if (fr.size() == 6 && fr[1] == 0x50 && fr[2] == 0x03)
        FUZZ_CHECK(code == fr[3]);
    else
        FUZZ_CHECK(code == -1);
}

void check_missing_blocks(std::span<const std::uint8_t> fr, int page_blocks) {
    const auto missing = firmware::_parse_missing_blocks(fr, page_blocks);
    if (fr.size() < 8 || fr[1] != 0x51 || fr[2] != 0x03) {
        FUZZ_CHECK(missing.empty());
        return;
    }
    const auto bitmap = fr.subspan(5, fr.size() - 7);
    const long long bits = static_cast<long long>(bitmap.size()) * 8;
    const long long walked = std::max(0LL, std::min<long long>(page_blocks, bits));
    auto is_clear = [&](long long index) { return !(bitmap[index / 8] & (1u << (index % 8))); };
    long long clear = 0;
    for (long long index = 0; index < walked; ++index) clear += is_clear(index);
    FUZZ_CHECK(static_cast<long long>(missing.size()) == clear);
    for (std::size_t k = 0; k < missing.size(); ++k) {
        FUZZ_CHECK(missing[k] >= 0 && missing[k] < walked);
        FUZZ_CHECK(is_clear(missing[k]));
        if (k > 0) FUZZ_CHECK(missing[k - 1] < missing[k]);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const auto page_blocks = static_cast<int>(in.u32());
    const auto fr = in.rest();
    check_announce(fr);
    check_validate(fr);
    check_missing_blocks(fr, page_blocks);
    return 0;
}
