#include "app/types/Types.h"
#include "engine/content/Fields.h"

void addCoreTypes(ComponentTypes& types) {
    addTypes<>(types);
}
