#include "ui/Localisation/LanguageController.h"

#include "engine/scene/Stage.h"
#include "platform/Localisation.h"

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
    if (!instance)
        instance = this;
    stage().keepAcrossScenes(node());
    if (Localisation::current().systemLanguage() == "pt")
        SetLangPortuguese();
    else
        SetLangEnglish();
}
