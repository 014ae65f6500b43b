#pragma once
// The Telnet side of a gateway's RFC 2217 port, as pure functions of bytes:
// 0xFF data bytes doubled out and undoubled in, option negotiation, and the
// com-port commands that set the line. The decoder keeps its state between
// calls, so a command or a doubled 0xFF split across two reads is whole.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace serial::telnet {

inline constexpr std::uint8_t IAC = 0xFF;
inline constexpr std::uint8_t DONT = 0xFE;
inline constexpr std::uint8_t DO = 0xFD;
inline constexpr std::uint8_t WONT = 0xFC;
inline constexpr std::uint8_t WILL = 0xFB;
inline constexpr std::uint8_t SB = 0xFA;
inline constexpr std::uint8_t SE = 0xF0;

inline constexpr std::uint8_t OPT_BINARY = 0;
inline constexpr std::uint8_t OPT_SUPPRESS_GO_AHEAD = 3;
inline constexpr std::uint8_t OPT_COM_PORT = 44;

// Client-to-gateway com-port commands; the gateway answers each with its code + 100.
inline constexpr std::uint8_t SET_BAUDRATE = 1;
inline constexpr std::uint8_t SET_DATASIZE = 2;
inline constexpr std::uint8_t SET_PARITY = 3;
inline constexpr std::uint8_t SET_STOPSIZE = 4;
inline constexpr std::uint8_t SET_CONTROL = 5;
inline constexpr std::uint8_t SERVER_OFFSET = 100;

// Not PARITY_NONE: windows.h defines that as a macro.
inline constexpr std::uint8_t LINE_PARITY_NONE = 1;
inline constexpr std::uint8_t STOPSIZE_ONE = 1;
inline constexpr std::uint8_t CONTROL_NO_FLOW = 1;

using Bytes = std::vector<std::uint8_t>;

// Data as it goes on the connection: every 0xFF doubled.
Bytes escape(std::span<const std::uint8_t> data);

// What the client says first: binary both ways, no go-ahead, and that it
// will use the com-port option.
Bytes opening();

// One com-port command for the line: baud rate 8N1, no flow control.
Bytes set_line(unsigned baudrate);

// What the gateway has said about the com-port option.
enum class ComPort { unanswered, agreed, refused };

// Reads the gateway's bytes: hands on the data, answers its negotiation,
// and notes the com-port option's fate and the baud rate it acknowledged.
class Decoder {
public:
    // Data bytes are appended to `data`; bytes the client must send back in
    // reply (negotiation) to `reply`.
    void feed(std::span<const std::uint8_t> in, Bytes& data, Bytes& reply);

    ComPort com_port() const { return com_port_; }
    // The baud rate the gateway last acknowledged.
    std::optional<unsigned> acknowledged_baudrate() const { return baudrate_; }
    // The gateway has refused binary mode: data bytes may be altered.
    bool binary_refused() const { return binary_refused_; }

private:
    enum class State { data, iac, verb, sub, sub_iac };
    void negotiate(std::uint8_t verb, std::uint8_t option, Bytes& reply);
    void subnegotiation();

    State state_ = State::data;
    std::uint8_t verb_ = 0;
    Bytes sub_;
    ComPort com_port_ = ComPort::unanswered;
    std::optional<unsigned> baudrate_;
    bool binary_refused_ = false;
    // Options already answered, so a repeated request gets no second answer.
    std::vector<std::uint16_t> answered_;
};

}  // namespace serial::telnet
