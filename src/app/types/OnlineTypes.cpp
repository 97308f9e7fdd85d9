#include "app/types/Types.h"
#include "engine/content/Fields.h"
#include "online/Account/MultiplayerSocial.h"

void addOnlineTypes(ComponentTypes& types) {
    addTypes<MultiplayerSocial>(types);
}
