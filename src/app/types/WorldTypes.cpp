#include "app/types/Types.h"
#include "engine/content/Fields.h"

void addWorldTypes(ComponentTypes& types) {
    addTypes<>(types);
}
