#pragma once

#include "platform/client/Connection.h"
#include "platform/cloud/AnalyticsService.h"
#include "platform/cloud/Attribution.h"
#include "platform/cloud/CloudPlatform.h"
#include "platform/cloud/CrashReports.h"
#include "platform/cloud/RemoteValues.h"

#include <deque>

/// The services kit's view of a server. Reports are gathered and sent every few seconds and at the end, without a
/// token; those that do not arrive are not sent again.
class ServerCloud : public CloudPlatform,
                    public RemoteValues,
                    public AnalyticsService,
                    public Attribution,
                    public CrashReports {
public:
    explicit ServerCloud(Connection& connection) : connection(connection) {}
    ~ServerCloud() override { sendReports(); }

    /// Available even while the server is not: the check is made once, and online play must start when it is back.
    void checkDependencies(std::function<void(DependencyStatus)> answer) override;

    /// Always asks the server, so that the operator's changes count from the next start of the game.
    void fetch(TimeSpan cacheExpiration, Done done) override;
    void activate(Done done) override;
    Values allValues() const override { return active; }

    void logEvent(const std::string& name, const Parameters& parameters) override;

    void event(const std::string& name, const EventParameters& parameters) override;
    void inAppPurchase(const Product& product, const EventParameters& parameters, bool isRestore) override;
    void adRevenue(const AdRevenue& revenue) override;

    void log(const std::string& line) override;
    void reportNonFatal(const std::exception& exception) override;

    void sendReportsIfDue();

private:
    void report(const char* kind, const std::string& name, Json details);
    void sendReports();

    Connection& connection;
    Values fetched;
    Values active;
    std::deque<std::string> crashLog;
    std::string batch;  ///< Reports as JSON, each after a comma.
    std::size_t batchCount = 0;
    Connection::Clock::time_point batchDue;
};
