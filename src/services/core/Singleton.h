#pragma once

#include "engine/scene/Lasting.h"
#include "services/core/IInitializable.h"

namespace Orrindale::Core {

/// A service of which each run of the game has one, made on first use.
template <class T>
class ASingleton {
public:
    static T& Instance() {
        static Lasting<T> instance;
        return *instance;
    }
};

/// Such a service that is of use only once it has turned ready.
template <class T>
class ASingletonInitializable : public ASingleton<T>, public IInitializable {};

}  // namespace Orrindale::Core
