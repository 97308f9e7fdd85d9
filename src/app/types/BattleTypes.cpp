#include "app/types/Types.h"
#include "engine/content/Fields.h"

void addBattleTypes(ComponentTypes& types) {
    addTypes<>(types);
}
