#pragma once

#include "support/Current.h"

#include <boost/describe/enum.hpp>

#include <functional>

BOOST_DEFINE_ENUM_CLASS(DependencyStatus, Available, Unavailable)

/// What the hosted services stand on. Like all of them, it is called and answers on the main thread.
class CloudPlatform : public Current<CloudPlatform> {
public:
    virtual ~CloudPlatform() = default;

    /// Finds out whether the services can be used, and answers once.
    virtual void checkDependencies(std::function<void(DependencyStatus)> answer) = 0;
};
