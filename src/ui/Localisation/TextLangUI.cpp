/*
 * Writes translated texts into labels and picks pictures by language. A label subscribes to
 * Localisation and rewrites itself on a change, while a picture is chosen each time its component
 * is enabled.
 */
#include "ui/Localisation/TextLangUI.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Text.h"
#include "platform/Localisation.h"
#include "ui/Localisation/TextLang.h"

void TextLangUI::onCheck(ContentCheck& check) const {
    check.require(node().get<Text>(), "a TextLangUI needs a Text on its node");
    if (!keyName.empty())
        TextLang::require(check, keyName);
}

void TextLangUI::onRead() {
    // Content can be read while there is no Localisation; the label is then filled in `onStart`.
    if (Localisation::exists())
        apply();
}

void TextLangUI::onStart() {
    Localisation::current().subscribe(*this, [this] { apply(); });
    apply();
}

void TextLangUI::apply() const {
    // A key that has no text leaves the label as it is, without the prefix or suffix either.
    if (Text* label = node().get<Text>(); label && Localisation::current().has(keyName))
        label->text = preText + TextLang::get(keyName) + posText;
}

void ImageLang::onEnable() {
    // This goes by the device's language, so a choice made in the game does not change the
    // picture. Any device language but "pt" gets `en`.
    node().require<SpriteRenderer>().sprite = Localisation::current().systemLanguage() == "pt" ? pt : en;
}

void Test::onStart() {
    test->text = TextLang::get("AADE");
}
