#pragma once
// Shared by the fuzz targets: the input read as a stream of choices, and the
// check that stops the run when an invariant breaks, so that libFuzzer keeps
// the input that broke it.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#define FUZZ_CHECK(cond)                                                                   \
    do {                                                                                   \
        if (!(cond)) {                                                                     \
            std::fprintf(stderr, "invariant broken: %s at %s:%d\n", #cond, __FILE__,       \
                         __LINE__);                                                        \
            std::abort();                                                                  \
        }                                                                                  \
    } while (0)

// Past the end every read gives zeros, so a target needs no length checks.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : _bytes(data, size) {}

    std::uint8_t byte() { return _pos < _bytes.size() ? _bytes[_pos++] : 0; }
    std::uint16_t u16() { return static_cast<std::uint16_t>((byte() << 8) | byte()); }
    std::uint32_t u32() { return (std::uint32_t{u16()} << 16) | u16(); }
    std::uint64_t u64() { return (std::uint64_t{u32()} << 32) | u32(); }
    bool flag() { return byte() & 1; }

    // Up to n bytes, fewer near the end.
    std::span<const std::uint8_t> take(std::size_t n) {
        n = std::min(n, _bytes.size() - _pos);
        auto out = _bytes.subspan(_pos, n);
        _pos += n;
        return out;
    }
    std::span<const std::uint8_t> rest() { return take(_bytes.size() - _pos); }
    bool empty() const { return _pos >= _bytes.size(); }

    // A short text over the given alphabet: a length byte (mod max_len + 1), then one byte per character.
    std::string word(const std::string& alphabet, std::size_t max_len) {
        std::size_t len = byte() % (max_len + 1);
        std::string out;
        for (std::size_t i = 0; i < len; ++i) out.push_back(alphabet[byte() % alphabet.size()]);
        return out;
    }

private:
    std::span<const std::uint8_t> _bytes;
    std::size_t _pos = 0;
};
