#include "app/types/Types.h"
#include "engine/content/Fields.h"

void addOnlineTypes(ComponentTypes& types) {
    addTypes<>(types);
}
