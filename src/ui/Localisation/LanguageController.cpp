/*
 * Links the language buttons to the shared Localisation. The controller sets a language there, at
 * start or when one of its operations is called, and does not touch the buttons itself. Each
 * LanguageChoice subscribes to Localisation and compares its own code with the current language,
 * so the mark moves without the buttons knowing of one another.
 */
#include "ui/Localisation/LanguageController.h"

#include "engine/scene/Stage.h"
#include "engine/widgets/Image.h"
#include "platform/Localisation.h"

#include <algorithm>

void LanguageController::SetLangPortuguese() {
    Localisation::current().setLanguage("pt");
}

void LanguageController::SetLangEnglish() {
    Localisation::current().setLanguage("en");
}

void LanguageController::SetLangItalian() {
    Localisation::current().setLanguage("it");
}

void LanguageController::SetLangGerman() {
    Localisation::current().setLanguage("de");
}

void LanguageController::SetLangFrench() {
    Localisation::current().setLanguage("fr");
}

void LanguageController::SetLangSpanish() {
    Localisation::current().setLanguage("es");
}

void LanguageController::onStart() {
    // The first controller to start keeps this place; a later one does not replace it.
    if (!instance)
        instance = this;
    stage().keepAcrossScenes(node());
    // Only a device set to "pt" starts in Portuguese. Any other starts in English, even one set to
    // "de", although German can be chosen afterwards.
    if (Localisation::current().systemLanguage() == "pt")
        SetLangPortuguese();
    else
        SetLangEnglish();
}

void LanguageChoice::onCheck(ContentCheck& check) const {
    check.require(std::ranges::count(Localisation::languages, code) == 1, "the game has no language " + code);
    check.require(!chosenSprite || node().get<Image>(),
                  "a LanguageChoice with a chosenSprite needs an Image on its node");
}

void LanguageChoice::onCreate() {
    // The face from the content is saved before `apply` can replace it. Read later, it might be
    // the chosen face, and the button could not go back to its own.
    if (const Image* image = node().get<Image>())
        ownSprite = image->sprite;
    Localisation::current().subscribe(*this, [this] { apply(); });
}

void LanguageChoice::apply() const {
    const bool isChosen = Localisation::current().language() == code;
    setActiveIfSet(chosenView, isChosen);
    // The Image is touched only when there is a chosen face to swap in, so a button that has just
    // a `chosenView` keeps its picture.
    if (Image* image = node().get<Image>(); image && chosenSprite)
        image->sprite = isChosen ? chosenSprite : ownSprite;
}
