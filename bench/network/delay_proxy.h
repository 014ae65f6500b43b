#pragma once
// A loopback TCP proxy that holds every byte for a fixed delay in each
// direction before passing it on: a long network path between the tool and
// a gateway. One connection at a time; each goes on to `upstream_port`.

#include <atomic>
#include <chrono>
#include <thread>

namespace bench {

class DelayProxy {
public:
    DelayProxy(int upstream_port, std::chrono::milliseconds each_way);
    ~DelayProxy();
    DelayProxy(const DelayProxy&) = delete;
    DelayProxy& operator=(const DelayProxy&) = delete;

    int port() const { return port_; }

private:
    void serve();
    void relay(int client, int upstream);

    int upstream_port_;
    std::chrono::milliseconds delay_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace bench
