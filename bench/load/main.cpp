// Measures a server process over loopback. Under tests/server/with-postgres it measures PostgreSQL instead of SQLite.

#include "bench/load/Crowd.h"
#include "server/Caller.h"
#include "support/Files.h"
#include "tests/server/Peer.h"
#include "tests/server/TestStore.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <sys/resource.h>

#include <thread>

using namespace std::chrono_literals;

namespace {

/// The players are spread over this many threads, so that they do not queue behind each other.
constexpr int crowdCount = 3;
// With the default load, 1000 fighters send one message a second for 10 seconds, and as the first
// second is dropped, about 9000 samples remain.
constexpr auto messageInterval = 1s;
// At this pace 2000 players make about 33 presence changes a second, and each player starts at a
// random point of the minute, so a 10-second run sees about a sixth of them.
constexpr auto presenceInterval = 60s;

// The sizes of the measurements, which the command line can replace. A battle takes two players,
// so 500 battles need 1000 connections.
struct Load {
    int connections = 20000;
    int followers = 2000;
    int battles = 500;
    std::int64_t players = 1000000;
    int seconds = 10;
};

// The store comes first because the server's arguments are made from it and it has to outlast the
// process. All players share one address, so the limits on requests and sockets are raised far
// above what the load reaches.
struct Site {
    TestStore store;
    ServerProcess server{store.with({"--request-rate", "1000000", "--sockets-per-address", "1000000"})};
};

// The baseline for the relay: a server in this process that sends each line straight back, so that
// its figures show the cost of the sockets and the event loops alone.
class Echo : public HttpHandler {
public:
    // Port "0" lets the system pick a free one, and the number that comes back goes into url().
    Echo() : port(serveHttp(loop, {"127.0.0.1", "0", "", "", {1 << 20, 1 << 20, 600s}}, *this)) {}
    // Ends run(), without which the thread's destructor would wait for ever to join it.
    ~Echo() override { loop.stop(); }

    std::string url() const { return fmt::format("http://127.0.0.1:{}", port); }

private:
    std::shared_ptr<void> admit(const std::string&) override { return std::make_shared<int>(); }
    std::optional<HttpResponse> screen(const HttpRequest&, std::size_t, const std::string&) override { return {}; }
    void handle(HttpRequest, Respond) override {}
    void adopt(std::shared_ptr<WebSocket> socket, const std::string&) override {
        // The handler holds a plain reference, because a shared pointer inside the socket's own
        // handler would keep the socket alive through itself.
        socket->start([&open = *socket](std::string_view line) { open.send(line); }, nullptr);
    }

    // The order of these members counts: the loop must exist before the constructor serves on it,
    // and the thread starts last and is joined first, while the loop is still there.
    EventLoop loop;
    int port;
    std::jthread thread{[this] { loop.run(); }};
};

// Works on its own copy, as it has to sort. Of 300 samples it prints those at indexes 150 and 297;
// with no samples, at() throws.
void report(std::string_view what, std::vector<double> samples) {
    std::ranges::sort(samples);
    fmt::print("{:<36} median {:6.2f} ms   99th {:6.2f} ms   of {}\n", what, samples.at(samples.size() / 2),
               samples.at(samples.size() * 99 / 100), samples.size());
}

// The id can be 1 in every request, because Crowd only counts the answers and does not match them
// to their questions.
std::string listening(const std::string& path) {
    return Json{{"id", 1}, {"op", "listen"}, {"path", path}}.dump();
}

std::string writing(const std::string& path, const Json& value) {
    Json request = Peer::writing(path, value);
    request["id"] = 1;
    return request.dump();
}

// Each message gets a key of its own: the third one to "Echo" at time 5000 writes the value
// "sent:5000" to Echo/m3. Crowd::hear looks for that mark and reads up to the closing quote, so
// the time must stay at the end of the string.
auto battleMessages(std::string inbox) {
    return [inbox](int count, const std::string& time) {
        return writing(fmt::format("{}/m{}", inbox, count), {{"Type", "Action"}, {"Value", "sent:" + time}});
    };
}

// Starts every crowd before it waits for one, so that they load the server together. get() also
// rethrows here what went wrong on a crowd's thread, such as a player being cut off.
std::vector<double> playAll(std::deque<Crowd>& crowds, const Load& load) {
    std::vector<std::future<std::vector<double>>> running;
    for (Crowd& crowd : crowds)
        running.push_back(crowd.play(1s * load.seconds));
    std::vector<double> samples;
    for (auto& each : running)
        std::ranges::copy(each.get(), std::back_inserter(samples));
    return samples;
}

// A deque builds each crowd in place and does not move it when it grows, which matters because the
// crowds' callbacks hold their addresses.
std::deque<Crowd> crowdsAt(const std::string& url) {
    std::deque<Crowd> crowds;
    while (crowds.size() < crowdCount)
        crowds.emplace_back(url);
    return crowds;
}

void measureEcho(const Load& load) {
    const Echo echo;
    std::deque<Crowd> crowds = crowdsAt(echo.url());
    // As many players as fight in the relay, so that the two reports compare. They send no lines,
    // so join waits only for the connection.
    for (int i = 0; i < 2 * load.battles; ++i) {
        crowds[i % crowdCount].join({});
        crowds[i % crowdCount].repeat(messageInterval, battleMessages("Echo"));
    }
    report("bare WebSocket echo", playAll(crowds, load));
}

/// Everyone logs in, follows the presence list and changes their entry now and then. The first are paired in battles.
void measureRelay(const Load& load) {
    Site site;
    const auto database = site.store.open(site.server);
    std::vector<Devices::Issued> players;
    // Enrols the players directly in the server's store, in one transaction. There are enough for
    // both roles: 2000 followers and 500 battles make 2000 players, but 100 followers and 500
    // battles make 1000.
    database->transact(Database::Lock::Schema, [&] {
        while (std::ssize(players) < std::max(load.followers, 2 * load.battles))
            players.push_back(Devices::enrol(*database));
    });
    std::deque<Crowd> crowds = crowdsAt(site.server.url);
    // Players 0 and 1 share battle b0, 2 and 3 share b1, and so on. i ^ 1 is the opponent, 5 for 4
    // and 4 for 5: a fighter listens to their own Msg and writes to the opponent's. Neighbours
    // also fall into different crowds, so a message is sent on one thread and heard on another.
    for (int i = 0; i < std::ssize(players); ++i) {
        const std::string entry = "Players/" + players[i].uid;
        const bool fights = i < 2 * load.battles;
        const std::string battle = fmt::format("Battle/b{}/Players", i / 2);
        std::vector<std::string> lines{
            Json{{"id", 1}, {"op", "auth"}, {"token", players[i].token}}.dump(), listening("Players"),
            writing(entry,
                    {{"Time", JsonTree::serverTimestamp()}, {"Name", "Somebody"}, {"Level", 9}, {"RankPoints", 0}})};
        // The even player writes the battle for both. join waits for the answer, so the entry is
        // there before the opponent connects.
        if (fights && i % 2 == 0)
            lines.push_back(
                writing(battle, {{players[i].uid, {{"points", 0}}}, {players[i + 1].uid, {{"points", 0}}}}));
        if (fights)
            lines.push_back(listening(fmt::format("{}/{}/Msg", battle, players[i].uid)));
        Crowd& crowd = crowds[i % crowdCount];
        crowd.join(lines);
        // Odd counts write true and even ones false, so each write changes the value.
        crowd.repeat(presenceInterval, [entry](int count, const std::string&) {
            return writing(entry + "/BattleLocked", count % 2 == 1);
        });
        if (fights)
            crowd.repeat(messageInterval, battleMessages(fmt::format("{}/{}/Msg", battle, players[i ^ 1].uid)));
    }
    report(fmt::format("relay, {} battles, {} followers", load.battles, players.size()), playAll(crowds, load));
}

void measureConnections(const Load& load) {
    constexpr int spareDescriptors = 100;
    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    // Leaves descriptors for the other files of this process: a limit of 1024 allows 924
    // connections.
    const int count = std::min<rlim_t>(load.connections, descriptors.rlim_cur - spareDescriptors);
    Site site;
    Crowd crowd(site.server.url);
    for (int i = 0; i < count; ++i)
        crowd.join({listening("MaxBattleVersion")});
    // Read while the crowd still holds its connections. VmHWM is the peak resident memory in kB,
    // so 204800 prints as 200 MiB.
    const std::string status = readFile(fmt::format("/proc/{}/status", site.server.pid)).value();
    constexpr std::string_view peak = "VmHWM:";
    fmt::print("{} open connections: {} MiB\n", count,
               std::stol(status.substr(status.find(peak) + peak.size())) / 1024);
}

void measureQueries(const Load& load) {
    constexpr int repeats = 300;
    Site site;
    // The insertion holds the store for longer than a server waits for it.
    site.server.stop(SIGTERM);
    // Numbers the players from 0 to one below the count. Player 1 becomes Users/u1, with the name
    // P1, the low_name p1 and 1 * 7919 % 1801 = 715 points, which spreads the points over 0 to
    // 1800. Name and points stand both in the JSON and in columns of their own, so the two
    // expressions must change together.
    site.store.open(site.server)
        ->query(R"(WITH RECURSIVE n(i) AS (SELECT CAST(0 AS BIGINT) UNION ALL SELECT i + 1 FROM n WHERE i + 1 < $1)
                   INSERT INTO records SELECT 'Users/u' || i, 'Users',
                   '{"defeats":0,"level":9,"low_name":"p' || i || '","name":"P' || i || '","points":' || (i * 7919 % 1801) ||
                   ',"time":0,"victories":0}', '', 'p' || i, i * 7919 % 1801, NULL FROM n)",
                {load.players});
    site.server.start();
    Peer peer(site.server.url);
    // {0} becomes the number of the pass. On pass 7, nickname asks for p7 alone, while prefix also
    // takes in p70 and p7123, as its end sorts after any digit. The top query has no place for the
    // number, and fmt ignores the spare argument.
    for (const auto& [what, query] : {std::pair{"nickname", "orderBy=%22low_name%22&equalTo=%22p{0}%22"},
                                      {"prefix", "orderBy=%22low_name%22&startAt=%22p{0}%22&endAt=%22p{0}%5Cuf8ff%22"},
                                      {"top", "orderBy=%22points%22&limitToLast=100"}}) {
        std::vector<double> samples;
        for (int i = 0; i < repeats; ++i) {
            const auto start = std::chrono::steady_clock::now();
            if (peer.http({"GET", "/Users/.json?" + fmt::format(fmt::runtime(query), i)}).status != 200)
                throw std::runtime_error("a query failed");
            samples.push_back((std::chrono::steady_clock::now() - start) / 1.ms);
        }
        report(fmt::format("{} query, {} players", what, load.players), samples);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Load load;
    CLI::App app("Puts a server under load. A size of 0 skips its measurement.");
    app.option_defaults()->always_capture_default();
    app.add_option("--connections", load.connections);
    app.add_option("--followers", load.followers);
    app.add_option("--battles", load.battles);
    app.add_option("--players", load.players);
    // At least 2, because Crowd::play discards the samples of the first second.
    app.add_option("--seconds", load.seconds)->check(CLI::Range(2, 60));
    CLI11_PARSE(app, argc, argv);

    // Raises the soft limit to the hard one before any server starts, because each connection
    // takes a descriptor at both ends and child processes inherit the limit.
    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    descriptors.rlim_cur = descriptors.rlim_max;
    setrlimit(RLIMIT_NOFILE, &descriptors);
    if (load.battles > 0) {
        measureEcho(load);
        measureRelay(load);
    }
    if (load.connections > 0)
        measureConnections(load);
    if (load.players > 0)
        measureQueries(load);
}
