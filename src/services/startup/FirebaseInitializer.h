#pragma once

#include "services/core/Singleton.h"

namespace Orrindale::Firebase {

/// Turns ready when the cloud's dependency check succeeds. After a failed check it stays as it is for the whole run,
/// and so does everything that waits on it.
class FirebaseInitializer : public Core::ASingletonInitializable<FirebaseInitializer> {
public:
    static void RuntimeInitialize();
};

}  // namespace Orrindale::Firebase
