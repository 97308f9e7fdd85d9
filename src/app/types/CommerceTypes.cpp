#include "app/types/Types.h"
#include "engine/content/Fields.h"

void addCommerceTypes(ComponentTypes& types) {
    addTypes<>(types);
}
