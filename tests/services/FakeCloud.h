/*
 * Stands in for the cloud services in tests: the test sets what it will answer and reads back what
 * the game sent as lines of text. A fetch copies the values and activation makes that copy
 * readable, so a change to them shows only after both.
 */
#pragma once

#include "platform/cloud/OfflineCloud.h"

#include <fmt/format.h>

/// A cloud that answers when the test says so, and writes down what it is sent.
class FakeCloud : public OfflineCloud {
public:
    using Lines = std::vector<std::string>;

    Values values;
    std::optional<CloudError> fetchError;
    Lines analytics, attribution, crashes;

    // Call this only after the check has been asked for; until then there is no listener, and
    // calling the empty function throws.
    void answerCheck(DependencyStatus status = DependencyStatus::Available) { answer(status); }

private:
    void checkDependencies(std::function<void(DependencyStatus)> listener) override { answer = std::move(listener); }

    // Calls back at once, with the error if one is set.
    void fetch(TimeSpan, Done done) override {
        fetched = values;
        done(fetchError);
    }

    void activate(Done done) override {
        active = fetched;
        done(std::nullopt);
    }

    Values allValues() const override { return active; }

    // Writes one line for an event, such as "iap a=1 product_id=gems".
    void logEvent(const std::string& name, const Parameters& parameters) override {
        std::string& line = analytics.emplace_back(name);
        for (const auto& [key, value] : parameters)
            line += ' ' + key + '=' + std::visit([](const auto& held) { return fmt::to_string(held); }, value);
    }

    // Keeps the name alone; the parameters are dropped.
    void event(const std::string& name, const EventParameters&) override { attribution.push_back(name); }
    void inAppPurchase(const Product& product, const EventParameters&, bool) override {
        attribution.push_back("bought " + product.id);
    }
    void adRevenue(const AdRevenue& ad) override {
        attribution.push_back(fmt::format("{} paid {} {}", ad.adPlatform, ad.revenue, ad.currency));
    }

    void log(const std::string& line) override { crashes.push_back(line); }
    void reportNonFatal(const std::exception& exception) override { crashes.emplace_back(exception.what()); }

    std::function<void(DependencyStatus)> answer;
    Values fetched, active;
};
