/*
 * Builds the Telnet bytes a client sends to a gateway and takes the gateway's byte stream apart
 * again. The outgoing half is stateless: opening(), set_line() and escape() return a fresh buffer
 * for the caller to send. The incoming half is a state machine: feed() moves on one byte at a time
 * and passes a complete verb and option to negotiate(), a complete subnegotiation to
 * subnegotiation(). Both note what the gateway said, but only negotiate() adds to the reply.
 */
#include "serial/telnet_codec.h"

#include <algorithm>

namespace serial::telnet {

namespace {

// The options opening() names; negotiate() sends no reply about them.
bool wanted_here(std::uint8_t option)
{
    return option == OPT_BINARY || option == OPT_SUPPRESS_GO_AHEAD || option == OPT_COM_PORT;
}

void command(Bytes& out, std::uint8_t verb, std::uint8_t option)
{
    out.insert(out.end(), {IAC, verb, option});
}

// Only the value is escaped, not the frame around it. A rate of 255 has the bytes 00 00 00 FF and
// goes out as 00 00 00 FF FF; undoubled, its last byte would read as the start of a command.
void com_port_command(Bytes& out, std::uint8_t code, std::span<const std::uint8_t> value)
{
    out.insert(out.end(), {IAC, SB, OPT_COM_PORT, code});
    const Bytes escaped = escape(value);
    out.insert(out.end(), escaped.begin(), escaped.end());
    out.insert(out.end(), {IAC, SE});
}

}  // namespace

Bytes escape(std::span<const std::uint8_t> data)
{
    Bytes out;
    // Room for one doubled byte in eight; data with more of them just makes the vector grow.
    out.reserve(data.size() + data.size() / 8);
    for (const std::uint8_t b : data) {
        out.push_back(b);
        if (b == IAC) out.push_back(IAC);
    }
    return out;
}

Bytes opening()
{
    Bytes out;
    command(out, WILL, OPT_BINARY);
    command(out, DO, OPT_BINARY);
    command(out, WILL, OPT_SUPPRESS_GO_AHEAD);
    command(out, DO, OPT_SUPPRESS_GO_AHEAD);
    command(out, WILL, OPT_COM_PORT);
    return out;
}

Bytes set_line(unsigned baudrate)
{
    Bytes out;
    // Most significant byte first: 9600 is 0x2580 and goes out as 00 00 25 80.
    const std::uint8_t rate[] = {static_cast<std::uint8_t>(baudrate >> 24), static_cast<std::uint8_t>(baudrate >> 16),
                                 static_cast<std::uint8_t>(baudrate >> 8), static_cast<std::uint8_t>(baudrate)};
    com_port_command(out, SET_BAUDRATE, rate);
    const std::uint8_t size[] = {8}, parity[] = {LINE_PARITY_NONE}, stop[] = {STOPSIZE_ONE}, control[] = {CONTROL_NO_FLOW};
    com_port_command(out, SET_DATASIZE, size);
    com_port_command(out, SET_PARITY, parity);
    com_port_command(out, SET_STOPSIZE, stop);
    com_port_command(out, SET_CONTROL, control);
    return out;
}

void Decoder::feed(std::span<const std::uint8_t> in, Bytes& data, Bytes& reply)
{
    for (const std::uint8_t b : in) {
        switch (state_) {
            case State::data:
                if (b == IAC) state_ = State::iac;
                else data.push_back(b);
                break;
            case State::iac:
                if (b == IAC) {
                    data.push_back(IAC);
                    state_ = State::data;
                } else if (b == WILL || b == WONT || b == DO || b == DONT) {
                    verb_ = b;
                    state_ = State::verb;
                } else if (b == SB) {
                    sub_.clear();
                    state_ = State::sub;
                } else {
                    state_ = State::data;  // NOP, go-ahead and the like carry nothing for us
                }
                break;
            // Whatever follows the verb is the option, so even 0xFF is not taken as IAC here.
            case State::verb:
                negotiate(verb_, b, reply);
                state_ = State::data;
                break;
            case State::sub:
                if (b == IAC) state_ = State::sub_iac;
                else sub_.push_back(b);
                break;
            case State::sub_iac:
                if (b == IAC) {
                    sub_.push_back(IAC);
                    state_ = State::sub;
                } else {
                    // IAC followed by anything but SE or IAC abandons the subnegotiation: the
                    // bytes collected are not evaluated.
                    if (b == SE) subnegotiation();
                    state_ = State::data;
                }
                break;
        }
    }
}

void Decoder::negotiate(std::uint8_t verb, std::uint8_t option, Bytes& reply)
{
    if (option == OPT_COM_PORT && (verb == DO || verb == DONT))
        com_port_ = verb == DO ? ComPort::agreed : ComPort::refused;
    // Stays set once set; a later WILL or DO does not clear it.
    if (option == OPT_BINARY && (verb == WONT || verb == DONT)) binary_refused_ = true;
    // The client has asked for its own options already: a DO or WILL of one
    // of them is the answer, not a question. Anything else is refused once.
    if (wanted_here(option)) return;
    // Verb in the high byte, option in the low: DO of option 1 is 0xFD01. DO and WILL of one
    // option are separate keys, so both get their refusal.
    const std::uint16_t key = static_cast<std::uint16_t>(verb << 8 | option);
    if (std::find(answered_.begin(), answered_.end(), key) != answered_.end()) return;
    answered_.push_back(key);
    if (verb == DO) command(reply, WONT, option);
    else if (verb == WILL) command(reply, DONT, option);
}

void Decoder::subnegotiation()
{
    // Option, code 101 and four rate bytes: {44, 101, 0, 0, 0x25, 0x80} gives 9600. Another length
    // or code leaves baudrate_ as it was. The bytes are widened to unsigned first, since a shift
    // by 24 could otherwise reach the sign bit of an int.
    if (sub_.size() == 6 && sub_[0] == OPT_COM_PORT && sub_[1] == SET_BAUDRATE + SERVER_OFFSET)
        baudrate_ = static_cast<unsigned>(sub_[2]) << 24 | static_cast<unsigned>(sub_[3]) << 16 |
                    static_cast<unsigned>(sub_[4]) << 8 | sub_[5];
}

}  // namespace serial::telnet
