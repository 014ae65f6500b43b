// The Telnet side of an RFC 2217 gateway, byte by byte: 0xFF doubled out and
// undoubled in (also split across reads), negotiation answered once, the
// com-port option's fate, and the line's commands.

#include <gtest/gtest.h>

#include "hex.h"
#include "serial/telnet_codec.h"

using namespace serial::telnet;

namespace {

// Feeds hex-written byte chunks to a Decoder, which splits them into data for the reader and
// replies owed to the gateway, and keeps what it learned about the com-port option, the baud rate
// and binary mode. The decoder holds its state between calls, so a sequence may be cut at any
// byte. The outgoing side, escape, opening and set_line, is compared with the exact bytes expected
// on the wire.
struct Fed {
    Bytes data;
    Bytes reply;
};

// Feeds the chunks one after another into one decoder.
Fed feed(Decoder& decoder, std::initializer_list<const char*> chunks)
{
    Fed fed;
    // Data and replies of all chunks pile up in the same two buffers, so a case compares the total
    // whatever the cut.
    for (const char* chunk : chunks) decoder.feed(hex(chunk), fed.data, fed.reply);
    return fed;
}

}  // namespace

TEST(TelnetCodec, DoublesEveryFfOnTheWayOut)
{
    EXPECT_EQ(escape(hex("01 FF 02 FF FF")), hex("01 FF FF 02 FF FF FF FF"));
    EXPECT_EQ(escape(hex("01 02 03")), hex("01 02 03"));
    EXPECT_TRUE(escape({}).empty());
}

TEST(TelnetCodec, HandsOnDataAndAnswersTheGatewayInEveryCut)
{
    const struct {
        const char* what;
        std::initializer_list<const char*> chunks;
        const char* data;
        const char* reply;
    } cases[] = {
        {"plain data", {"01 03 02 00 00 B8 44"}, "01 03 02 00 00 B8 44", ""},
        {"doubled FF", {"01 FF FF 02"}, "01 FF 02", ""},
        {"doubled FF split across reads", {"01 FF", "FF 02"}, "01 FF 02", ""},
        {"two FF split after each", {"FF", "FF FF", "FF"}, "FF FF", ""},
        {"unknown option refused once", {"FF FD 18", "FF FD 18"}, "", "FF FC 18"},
        {"server's echo refused", {"FF FB 01 05"}, "05", "FF FE 01"},
        {"negotiation split mid-command", {"AA FF", "FB", "01 BB"}, "AA BB", "FF FE 01"},
        {"agreement to our options needs no answer", {"FF FD 00 FF FB 00 FF FD 03 FF FB 03"}, "", ""},
        {"com-port notice between data", {"01 FF FA 2C 6B 00 FF F0 02"}, "01 02", ""},
        {"subnegotiation split, FF inside", {"FF FA 2C 65 00 00", "FF FF 00 FF", "F0 07"}, "07", ""},
        {"no-op command dropped", {"01 FF F1 02"}, "01 02", ""},
    };
    for (const auto& c : cases) {
        // A new decoder for each case, since it remembers which options it has already refused:
        // the second FF FD 18 gets no reply.
        Decoder decoder;
        const Fed fed = feed(decoder, c.chunks);
        EXPECT_EQ(fed.data, hex(c.data)) << c.what;
        EXPECT_EQ(fed.reply, hex(c.reply)) << c.what;
    }
}

TEST(TelnetCodec, TellsWhetherTheGatewayTakesTheComPortOption)
{
    const struct {
        const char* bytes;
        ComPort expected;
    } cases[] = {
        {"FF FB 03", ComPort::unanswered},
        {"FF FD 2C", ComPort::agreed},
        {"FF FE 2C", ComPort::refused},
    };
    // FF FB 03 concerns another option, so the com-port state stays unanswered; DO (FD) and DONT
    // (FE) for option 2C settle it.
    for (const auto& c : cases) {
        Decoder decoder;
        feed(decoder, {c.bytes});
        EXPECT_EQ(decoder.com_port(), c.expected) << c.bytes;
    }
}

TEST(TelnetCodec, ReadsTheAcknowledgedBaudRate)
{
    Decoder decoder;
    // Without an acknowledgement there is no value at all, not a rate of zero.
    EXPECT_FALSE(decoder.acknowledged_baudrate());
    // The cut falls inside the four-byte value: 00 00 25 80 is 0x2580, or 9600.
    feed(decoder, {"FF FA 2C 65 00 00 25", "80 FF F0"});
    EXPECT_EQ(decoder.acknowledged_baudrate(), 9600u);
    // A rate change: 115200 is 00 01 C2 00.
    feed(decoder, {"FF FA 2C 65 00 01 C2 00 FF F0"});
    EXPECT_EQ(decoder.acknowledged_baudrate(), 115200u);
    // 0xFF inside the value comes doubled: 0x000100FF = 65791.
    feed(decoder, {"FF FA 2C 65 00 01 00 FF FF FF F0"});
    EXPECT_EQ(decoder.acknowledged_baudrate(), 65791u);
}

TEST(TelnetCodec, OpensWithBinaryAndTheComPortOption)
{
    // Five commands of three bytes: binary and option 03 are each offered (FB) and requested (FD),
    // the com-port option 2C only offered.
    EXPECT_EQ(opening(), hex("FF FB 00 FF FD 00 FF FB 03 FF FD 03 FF FB 2C"));
}

TEST(TelnetCodec, SetsTheLineTo8N1AtTheRate)
{
    // One subnegotiation for each setting: rate, 8 data bits, no parity, one stop bit, no flow
    // control. The client's rate command is 01, and the gateway acknowledges it as 65, which is
    // 100 higher.
    EXPECT_EQ(set_line(9600), hex("FF FA 2C 01 00 00 25 80 FF F0 "
                                  "FF FA 2C 02 08 FF F0 "
                                  "FF FA 2C 03 01 FF F0 "
                                  "FF FA 2C 04 01 FF F0 "
                                  "FF FA 2C 05 01 FF F0"));
    // A rate with an FF byte goes doubled: 0x0001C2FF.
    const Bytes line = set_line(115455);
    // Eleven bytes: four of header, five for the value with its doubled FF, and two of ending.
    EXPECT_EQ(Bytes(line.begin(), line.begin() + 11), hex("FF FA 2C 01 00 01 C2 FF FF FF F0"));
}

TEST(TelnetCodec, NotesAGatewayThatRefusesBinary)
{
    Decoder decoder;
    feed(decoder, {"FF FC 00"});
    EXPECT_TRUE(decoder.binary_refused());
}
