#include "app/types/Types.h"
#include "engine/content/Fields.h"
#include "ui/Localisation/LanguageController.h"

void addUiTypes(ComponentTypes& types) {
    addTypes<LanguageController>(types);
}
