#pragma once

#include "support/net/EventLoop.h"
#include "support/net/Http.h"
#include "support/wire/Protocol.h"

#include <future>

/// Simulated players that share one thread. They parse nothing, so that the time measured is the server's.
class Crowd {
public:
    explicit Crowd(const std::string& url);

    /// Connects one player, who sends `lines` and waits for the answer to each. Throws if one is refused.
    void join(const std::vector<std::string>& lines);
    /// Each `interval`, from a random start, the player who joined last sends what `line` makes of its count and the
    /// time. A line that comes back to anyone with that time after "sent:" is a sample.
    void repeat(std::chrono::milliseconds interval,
                std::function<std::string(int count, const std::string& time)> line);

    /// Lets the repeats run for `span`, and gives the samples in milliseconds.
    std::future<std::vector<double>> play(std::chrono::seconds span);

private:
    struct Repeat {
        std::shared_ptr<WebSocket> socket;
        std::chrono::milliseconds interval;
        std::function<std::string(int, const std::string&)> line;
        int count = 0;
    };

    void hear(std::string_view line);
    void send(Repeat& repeat);

    EventLoop loop;
    HttpClient client;
    std::vector<std::shared_ptr<WebSocket>> sockets;
    std::vector<Repeat> repeats;
    std::vector<double> samples;
    std::size_t unanswered = 0;
};
