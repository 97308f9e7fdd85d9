#include "engine/EngineTypes.h"

#include "engine/content/Fields.h"

void addEngineTypes(ComponentTypes& types) {
    addTypes<>(types);
}
