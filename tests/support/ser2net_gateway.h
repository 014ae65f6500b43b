#pragma once
// A real network gateway for tests: ser2net in front of the simulator's
// pseudo-terminal, with a raw accepter and a telnet(rfc2217) one (and a
// plain Telnet one without RFC 2217) on free loopback ports. Started and
// stopped by its own process id.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

extern char** environ;

namespace gateway_test {

inline std::string find_ser2net()
{
    std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    path += ":/usr/sbin:/sbin";
    std::stringstream dirs(path);
    for (std::string dir; std::getline(dirs, dir, ':');) {
        const std::filesystem::path candidate = std::filesystem::path(dir) / "ser2net";
        if (!dir.empty() && ::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return {};
}

// A loopback port nobody listens on right now.
inline int free_port()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("no free loopback port");
    ::close(fd);
    return ntohs(address.sin_port);
}

inline bool accepts(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    const bool ok = fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0) ::close(fd);
    return ok;
}

class Ser2netGateway {
public:
    // `device`: the pseudo-terminal; `baudrate`: the line's rate as the raw
    // accepter sets it. By default ser2net holds what the line sends for two
    // characters' time (at least 1 ms) before passing it on, and its sockets
    // wait to fill (Nagle); `at_once` turns both off, as a gateway set up for
    // Modbus is.
    Ser2netGateway(std::string device, unsigned baudrate, bool at_once = false)
        : device_(std::move(device)), baudrate_(baudrate), at_once_(at_once)
    {
        dir_ = std::filesystem::temp_directory_path() /
               ("lintaro_ser2net_" + std::to_string(::getpid()) + "_" + std::to_string(free_port()));
        std::filesystem::create_directories(dir_);
        raw_ = free_port();
        rfc2217_ = free_port();
        telnet_only_ = free_port();
        ready_ = free_port();
    }
    ~Ser2netGateway()
    {
        kill();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    Ser2netGateway(const Ser2netGateway&) = delete;
    Ser2netGateway& operator=(const Ser2netGateway&) = delete;

    // Empty when it runs and takes connections; else what went wrong.
    std::string start()
    {
        const std::string program = find_ser2net();
        if (program.empty()) return "ser2net is not installed: run scripts/install-deps.sh";
        const std::string config = (dir_ / "ser2net.yaml").string();
        std::ofstream(config) << yaml();
        const std::string log = (dir_ / "ser2net.log").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        const char* argv[] = {program.c_str(), "-n", "-d", "-c", config.c_str(), nullptr};
        const int err = ::posix_spawn(&pid_, program.c_str(), &actions, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (err != 0) return "could not start ser2net: " + std::string(std::strerror(err));
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < until) {
            if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = -1;
                return "ser2net ended at start; see " + log;
            }
            // Accepters start in the file's order; the last one opens no device,
            // so asking it leaves the pseudo-terminal free.
            if (accepts(ready_)) return {};
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return "ser2net did not take connections within 20 s";
    }

    // Ends it at once, as a power cut would.
    void kill()
    {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

    std::string raw_address() const { return "tcp://127.0.0.1:" + std::to_string(raw_); }
    std::string rfc2217_address() const { return "rfc2217://127.0.0.1:" + std::to_string(rfc2217_); }
    // Telnet that refuses the com-port option.
    std::string telnet_only_address() const { return "rfc2217://127.0.0.1:" + std::to_string(telnet_only_); }

private:
    std::string yaml() const
    {
        const std::string connector = "serialdev," + device_ + "," + std::to_string(baudrate_) + "n81,local" +
                                      (at_once_ ? "\n  options:\n    chardelay: false" : "");
        std::ostringstream out;
        out << "connection: &raw\n  accepter: " << tcp() << ",127.0.0.1," << raw_ << "\n  connector: " << connector
            << "\n"
            << "connection: &rfc2217\n  accepter: telnet(rfc2217)," << tcp() << ",127.0.0.1," << rfc2217_
            << "\n  connector: " << connector << "\n"
            << "connection: &telnet\n  accepter: telnet,tcp,127.0.0.1," << telnet_only_
            << "\n  connector: " << connector << "\n"
            << "connection: &ready\n  accepter: tcp,127.0.0.1," << ready_ << "\n  connector: echo\n";
        return out.str();
    }

    std::string tcp() const { return at_once_ ? "tcp(nodelay)" : "tcp"; }

    std::string device_;
    unsigned baudrate_;
    bool at_once_;
    std::filesystem::path dir_;
    int raw_ = 0, rfc2217_ = 0, telnet_only_ = 0, ready_ = 0;
    pid_t pid_ = -1;
};

}  // namespace gateway_test
