/*
 * Adds the component classes for languages, translated texts and images, the loading scene and the
 * monster screen to the table passed by addAllTypes.
 */
#include "app/types/Types.h"
#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/Loading/LoadingScene.h"
#include "ui/Localisation/LanguageController.h"
#include "ui/Localisation/TextLangUI.h"
#include "ui/Monsters/MonsterScreen.h"

void addUiTypes(ComponentTypes& types) {
    addTypes<LanguageController, LanguageChoice>(types);
    addTypes<TextLangUI, ImageLang, Test>(types);
    addTypes<LoadingScene, StartGame>(types);
    addTypes<MonsterScreen>(types);
}
