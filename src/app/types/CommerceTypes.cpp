/*
 * Adds TutorialManager, whose steps the script player follows, to the caller's table.
 */
#include "app/types/Types.h"
#include "commerce/Tutorial/TutorialManager.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/Behaviours/Guidance.h"

void addCommerceTypes(ComponentTypes& types) {
    addTypes<TutorialManager>(types);
}
