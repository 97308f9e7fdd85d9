/*
 * Serves remote values and gathers analytics, attribution and crash reports for one server. A
 * fetch only fills `fetched`; the game sees the values once activate() has copied them to
 * `active`. Each kind of report goes through report(), which adds it to one shared batch, and the
 * batch leaves when it is full, when its time is up or when the object is destroyed.
 */
#include "platform/client/ServerCloud.h"

#include "platform/client/Decode.h"
#include "support/Version.h"

namespace {

constexpr auto batchInterval = std::chrono::seconds(5);
constexpr std::size_t maxCrashLogLines = 32;
constexpr std::size_t maxCrashLogLineBytes = 512;

template <class Parameters>
Json toJson(const Parameters& parameters) {
    const auto convert = []<class T>(const T& value) -> Json {
        if constexpr (std::is_same_v<T, std::monostate>)
            return nullptr;
        else
            return value;
    };
    // Starting from an object makes empty parameters print as {} and not as null.
    Json object = Json::object();
    for (const auto& [name, value] : parameters)
        object[name] = std::visit(convert, value);
    return object;
}

}  // namespace

void ServerCloud::checkDependencies(std::function<void(DependencyStatus)> answer) {
    connection.later([answer = std::move(answer)] { answer(DependencyStatus::Available); });
}

void ServerCloud::fetch(TimeSpan, Done done) {
    connection.callFor<Values>({"GET", "/remote-values"}, Connection::Bearer::Nobody, Decode::remoteValues)
        .then([this, done = std::move(done)](const Answer<Values>& answer) {
            // Without an answer there is no status to pass on, so the error carries a text alone.
            if (answer.status == Wire::Status::NoAnswer)
                return done(CloudError{answer.error, std::nullopt});
            if (!answer.ok())
                return done(CloudError{answer.error, static_cast<int>(answer.status)});
            // A failed fetch returns before this line, so the values of the last good one stay
            // ready to be activated.
            fetched = answer.value;
            done(std::nullopt);
        });
}

void ServerCloud::activate(Done done) {
    active = fetched;
    done(std::nullopt);
}

void ServerCloud::logEvent(const std::string& name, const Parameters& parameters) {
    report("analytics", name, toJson(parameters));
}

void ServerCloud::event(const std::string& name, const EventParameters& parameters) {
    report("attribution", name, toJson(parameters));
}

void ServerCloud::inAppPurchase(const Product& product, const EventParameters& parameters, bool isRestore) {
    report("attribution", "purchase",
           {{"product", product.id}, {"isRestore", isRestore}, {"parameters", toJson(parameters)}});
}

void ServerCloud::adRevenue(const AdRevenue& ad) {
    report("attribution", "ad_revenue",
           {{"adPlatform", ad.adPlatform},
            {"currency", ad.currency},
            {"revenue", ad.revenue},
            {"impressionId", ad.impressionId},
            {"adType", ad.adType},
            {"placementName", ad.placementName},
            {"networkName", ad.networkName},
            {"adUnitName", ad.adUnitName},
            {"adUnitId", ad.adUnitId},
            {"precision", ad.precision}});
}

void ServerCloud::log(const std::string& line) {
    // Only the newest lines are kept: the 33rd pushes out the first, and a line of 600 bytes is
    // cut to 512.
    crashLog.push_back(line.substr(0, maxCrashLogLineBytes));
    if (crashLog.size() > maxCrashLogLines)
        crashLog.pop_front();
}

void ServerCloud::reportNonFatal(const std::exception& exception) {
    // Taking the log empties it, so the next report carries only the lines written after this one.
    report("crash", exception.what(), {{"log", std::exchange(crashLog, {})}});
}

void ServerCloud::sendReportsIfDue() {
    if (Connection::Clock::now() >= batchDue)
        sendReports();
}

void ServerCloud::report(const char* kind, const std::string& name, Json details) {
    const std::string entry =
        ',' +
        Wire::print({{"kind", kind}, {"name", name}, {"version", gameVersion()}, {"details", std::move(details)}});
    // The body is one byte longer than the batch, since two brackets are added and the first comma
    // is cut: 4 + 4 bytes of entries make a body of 9. Hence >= and not >.
    if (batchCount == Wire::maxReportsPerCall || batch.size() + entry.size() >= Wire::maxReportBytes)
        sendReports();
    // The interval runs from the first report of a batch. Later ones do not put it off, so a
    // steady stream cannot hold the batch back.
    if (batch.empty())
        batchDue = Connection::Clock::now() + batchInterval;
    batch += entry;
    ++batchCount;
}

void ServerCloud::sendReports() {
    // An empty batch sends nothing, so this may be called at any time. For ",A,B" the body is
    // "[A,B]".
    if (std::exchange(batchCount, 0) > 0)
        connection.callFor({"POST", "/reports", '[' + std::exchange(batch, {}).substr(1) + ']'},
                           Connection::Bearer::Nobody);
}
