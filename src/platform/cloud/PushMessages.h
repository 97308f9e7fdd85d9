#pragma once

#include "support/Current.h"

#include <functional>

/// Messages that the operator sends to a device.
class PushMessages : public Current<PushMessages> {
public:
    using Listener = std::function<void(const std::string&)>;

    virtual ~PushMessages() = default;

    virtual void subscribe(Listener onToken, Listener onMessage) = 0;
};
