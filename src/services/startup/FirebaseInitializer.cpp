/*
 * Starts the cloud's dependency check and marks the singleton ready from its callback if the
 * status is Available; another status is only logged, by name, or as "?" if it has none.
 */
#include "services/startup/FirebaseInitializer.h"

#include "platform/cloud/CloudPlatform.h"
#include "support/Log.h"

#include <boost/describe/enum_to_string.hpp>

namespace Orrindale::Firebase {

void FirebaseInitializer::RuntimeInitialize() {
    CloudPlatform::current().checkDependencies([](DependencyStatus status) {
        if (status == DependencyStatus::Available)
            Instance().SetInitialized();
        else
            Log::error("Failed to initialize Firebase. DependencyStatus = {}",
                       boost::describe::enum_to_string(status, "?"));
    });
}

}  // namespace Orrindale::Firebase
