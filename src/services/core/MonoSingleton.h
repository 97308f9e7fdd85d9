#pragma once

#include "engine/content/ComponentTypes.h"
#include "services/core/ApplicationUtils.h"
#include "services/core/IInitializable.h"

namespace Orrindale::Core {

/// A service that needs a component's callbacks. It is made on first use, on a node that is named after its class and
/// outlives scenes.
template <class T>
class AMonoSingleton : public Component {
public:
    /// Null when the game is quitting and there is none yet.
    static T* Instance() {
        static Ref<T> instance;
        if (!instance && !ApplicationUtils::IsQuitting())
            instance = &CreateInstance();
        return instance;
    }

private:
    static T& CreateInstance() { return stage().addKept<T>(className(typeid(T))); }
};

/// Such a service that turns ready after those it depends on. A cancelled wait leaves it as it was.
template <class T>
class AMonoSingletonInitializable : public AMonoSingleton<T>, public IInitializable {
protected:
    Routine SetInitializedAfterDependencyAsync(const IInitializable& dependency, std::stop_token stop) {
        return SetInitializedAfterDependenciesAsync({&dependency}, std::move(stop));
    }

    Routine SetInitializedAfterDependenciesAsync(std::vector<const IInitializable*> dependencies,
                                                 std::stop_token stop) {
        for (const IInitializable* dependency : dependencies)
            co_await dependency->WaitUntilInitialized(stop);
        SetInitialized();
    }
};

}  // namespace Orrindale::Core
