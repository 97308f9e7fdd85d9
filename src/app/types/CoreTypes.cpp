#include "app/types/Types.h"
#include "core/Persistence/SecurePrefs.h"
#include "core/Services/RemoteConfig.h"
#include "engine/content/Fields.h"

void addCoreTypes(ComponentTypes& types) {
    addTypes<RemoteConfig, SecurePrefs>(types);
}
