#pragma once

#include "platform/Product.h"
#include "platform/cloud/EventParameters.h"
#include "support/Current.h"

/// What one ad earned. An empty text is one that is not known.
struct AdRevenue {
    std::string adPlatform, currency;
    double revenue = 0;
    std::string impressionId, adType, placementName, networkName, adUnitName, adUnitId, precision;
};

/// Takes what marketing wants to know. It may be called from the start, whatever the dependency check says.
class Attribution : public Current<Attribution> {
public:
    virtual ~Attribution() = default;

    virtual void event(const std::string& name, const EventParameters& parameters) = 0;
    virtual void inAppPurchase(const Product& product, const EventParameters& parameters, bool isRestore) = 0;
    virtual void adRevenue(const AdRevenue& revenue) = 0;
};
