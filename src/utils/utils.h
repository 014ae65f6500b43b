#pragma once
// Conversions between register values and the texts the window shows,
// plus resource lookup, catalogue loading and the serial-port list.
// No widgets here: any thread and any test may use these.

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "serial/serial_port.h"

class QJsonDocument;

// A text that does not read as a whole number.
class ConversionError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// The text on one line: control characters written as escapes ("\r\n" as
// the four characters \r\n), so a message never breaks. C1 controls too:
// U+0085 as \u0085, and a byte 0x80 to 0x9F of no UTF-8 sequence as \x85.
// Other UTF-8 text stays as it is.
std::string escape_control(const std::string& text);

// Reads an optional sign and decimal digits with blanks around; throws
// ConversionError for anything else, the empty text included.
long long parse_whole_number(const std::string& text);

// Throw std::invalid_argument when given fewer than three values.
std::string convert_date_to_str(const std::vector<long long>& values);
std::string convert_time_to_str(const std::vector<long long>& values);
std::string convert_country_code_to_str(long long value);
long long int_to_signed(long long value, int bits = 16);
// The 16-bit word of the two bytes, read as two's complement.
long long bytes_to_signed(long long high, long long low);

// A relative path placed below the resource directory; an absolute one unchanged.
std::string resource_path(const std::string& path);
// The parsed file, or null after printing a line when it cannot be read or parsed.
std::optional<QJsonDocument> load_json(const std::string& path);

// Device names of the serial ports, in the platform's order.
std::vector<std::string> get_serial_ports();
// The same ports with what the platform knows of each (description, maker, serial).
std::vector<serial::PortInfo> get_serial_port_infos();
// Tests replace the port list; an empty function restores the platform's.
void set_serial_ports_provider(std::function<std::vector<std::string>()> provider);
void set_serial_port_infos_provider(std::function<std::vector<serial::PortInfo>()> provider);
