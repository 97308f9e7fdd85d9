/*
 * Drives simulated players over WebSockets from one event loop and times how long their marked
 * messages take to come back. Joining runs the loop on the caller's thread until the new player
 * has its answers, so players arrive one by one, and a repeat belongs to the latest of them.
 * Playing comes last: it sets the timers and hands the loop to a thread of its own, which fills
 * the samples until the future is ready.
 */
#include "bench/load/Crowd.h"

#include "support/Random.h"
#include "support/Strings.h"

using namespace std::chrono_literals;

namespace {

constexpr WebSocket::Limits limits{16 << 20, 16 << 20, 600s};

// A message's departure and arrival are both read from this steady clock, so the two may be
// subtracted even when different crowds of this process send and hear it.
std::int64_t microseconds() {
    return std::chrono::steady_clock::now().time_since_epoch() / 1us;
}

}  // namespace

Crowd::Crowd(const std::string& url) : client(loop, ServerAddress::parse(url)) {}

void Crowd::join(const std::vector<std::string>& lines) {
    // One more than the lines, for the connection itself: two lines make 3. The callback can
    // borrow `lines`, because join does not return before it has run.
    unanswered = lines.size() + 1;
    client.openWebSocket(Wire::socketTarget, limits, [&](std::shared_ptr<WebSocket> socket, const std::string& error) {
        if (!socket)
            throw std::runtime_error("cannot connect: " + error);
        socket->start([this](std::string_view line) { hear(line); },
                      [] { throw std::runtime_error("a player was cut off"); });
        for (const std::string& line : lines)
            socket->queue(line);
        socket->flush();
        sockets.push_back(std::move(socket));
        --unanswered;
    });
    while (unanswered > 0)
        loop.runOne(1s);
}

void Crowd::repeat(std::chrono::milliseconds interval, std::function<std::string(int, const std::string&)> line) {
    // Needs a join before it, as it takes the last socket.
    repeats.push_back({sockets.back(), interval, std::move(line)});
}

// The timers keep references into `repeats`, so none may be added from here on. Random starts
// spread the messages over the interval instead of sending them in one burst.
std::future<std::vector<double>> Crowd::play(std::chrono::seconds span) {
    Random random(microseconds());
    for (Repeat& each : repeats)
        loop.after(1ms * random.below(each.interval.count()), [this, &each] { send(each); });
    // The first second is spent on the events that the logins left behind.
    loop.after(1s, [this] { samples.clear(); });
    loop.after(span, [this] { loop.stop(); });
    return std::async(std::launch::async, [this] {
        loop.run();
        return samples;
    });
}

void Crowd::hear(std::string_view line) {
    constexpr std::string_view mark = "sent:";
    if (line.starts_with(R"({"error")"))
        throw std::runtime_error(std::string(line));
    if (line.starts_with(R"({"id")")) {
        // Answers to repeated lines arrive here too, when none is awaited. Subtracting the
        // comparison takes off 1 or 0, so the unsigned count cannot wrap.
        unanswered -= unanswered > 0;
    } else if (const std::size_t at = line.find(mark); at != line.npos) {
        // The time ends at the next quote: sent:5000 heard at 7500 microseconds gives a sample of
        // 2.5 ms.
        const std::string_view rest = line.substr(at + mark.size());
        samples.push_back((microseconds() - parseNumber<std::int64_t>(rest.substr(0, rest.find('"'))).value()) / 1000.);
    }
}

void Crowd::send(Repeat& repeat) {
    repeat.socket->send(repeat.line(++repeat.count, std::to_string(microseconds())));
    loop.after(repeat.interval, [this, &repeat] { send(repeat); });
}
