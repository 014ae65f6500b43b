// A plan whose settings would move an inverter to another baud rate behind a
// raw TCP gateway is refused before anything is sent: the gateway keeps its
// own rate and the inverter would be lost.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>

#include <fmt/format.h>
#include <unistd.h>

#include "commission/plan_inputs.h"
#include "settings/settings_file.h"

namespace {

namespace fs = std::filesystem;

// One plan to load: the line it names, the settings file's baud rate, and whether the plan must be
// refused.
struct Case {
    const char* name;
    std::string port;
    unsigned line_baud;
    // Becomes the plan's all_rows. When false, rows that belong to a single device, such as the
    // baud rate, are left out, so a new rate in the file does no harm.
    bool all_rows;
    std::uint16_t baud_code;  // of the settings file's baud-rate row
    bool refused;
};

class PlanGateway : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("lintaro_plan_gateway_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The stream closes at the end of its statement, so the file is complete before load_plan
    // opens it. Writing the same name again replaces the file of the case before.
    std::string write(const std::string& name, const std::string& text) const {
        const fs::path path = dir / name;
        std::ofstream(path) << text;
        return path.string();
    }

    fs::path dir;
};

TEST_F(PlanGateway, ABaudRateChangeBehindRawTcpIsRefusedBeforeAnythingIsSent) {
    // Code 5 stands for 115200 baud and code 1 for 9600, as the row text below spells out. Only
    // the first case moves an inverter off the line's 9600 baud behind raw TCP; each of the others
    // changes one condition and must load.
    const std::vector<Case> cases = {
        {"raw tcp, new rate", "tcp://gateway.example.net:4002", 9600, true, 5, true},
        {"raw tcp, same rate", "tcp://gateway.example.net:4002", 9600, true, 1, false},
        {"raw tcp, rows per device left out", "tcp://gateway.example.net:4002", 9600, false, 5, false},
        {"rfc2217 moves the gateway along", "rfc2217://gateway.example.net:4001", 9600, true, 5, false},
        {"local port", "/dev/ttyUSB0", 9600, true, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings::SettingsFile file;
        // The port in the settings file is the same in every case; what decides is the port of the
        // plan's line.
        file.port = "/dev/ttyUSB0";
        file.baudrate = 9600;
        file.slave = 1;
        file.rows = {{0x100C, "Baud Rate", {c.baud_code}, std::to_string(c.baud_code == 5 ? 115200 : 9600)},
                     {0x100B, "Slave Address", {1}, "1"}};
        // Saved next to the plan, which refers to it by bare file name.
        write("settings.json", settings::write_settings_file(file));
        // Doubled braces are literal ones for fmt; the single pairs take the port, the baud rate
        // and the all_rows flag.
        const std::string plan = write(
            "plan.json",
            fmt::format(R"({{"format": "lintaro-plan", "format_version": 1,
                "lines": [{{"port": "{}", "baud": {}, "slaves": [1]}}],
                "settings": {{"file": "settings.json", "all_rows": {}}}, "report_folder": "records"}})",
                        c.port, c.line_baud, c.all_rows ? "true" : "false"));
        const auto loaded = commission::load_plan(plan);
        if (!c.refused) {
            // GoogleTest evaluates the streamed part only when the check fails. The variant then
            // holds the refusal text, so std::get does not throw when the plan loads.
            EXPECT_TRUE(std::holds_alternative<commission::RunInputs>(loaded))
                << std::get<std::string>(loaded);
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<std::string>(loaded));
        const std::string& message = std::get<std::string>(loaded);
        EXPECT_NE(message.find("tcp://gateway.example.net:4002"), std::string::npos) << message;
        EXPECT_NE(message.find("115200 baud"), std::string::npos) << message;
        EXPECT_NE(message.find("Nothing was sent."), std::string::npos) << message;
        EXPECT_NE(message.find("rfc2217://"), std::string::npos) << message;
        EXPECT_NE(message.find("--gateway-set"), std::string::npos) << message;
    }
}

}  // namespace
