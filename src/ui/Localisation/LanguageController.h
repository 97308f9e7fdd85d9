#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

/// Picks the language at start, and offers one operation a language to the buttons. The choice is not stored.
class LanguageController : public Component {
public:
    static inline Ref<LanguageController> instance;

    static void SetLangPortuguese();
    static void SetLangEnglish();
    static void SetLangItalian();
    static void SetLangGerman();
    static void SetLangFrench();
    static void SetLangSpanish();

private:
    void onStart() override;
};
BOOST_DESCRIBE_STRUCT(LanguageController, (Component),
                      (SetLangPortuguese, SetLangEnglish, SetLangItalian, SetLangGerman, SetLangFrench, SetLangSpanish))

/// Marks a language button as chosen while its language is the one shown, and moves the mark when another is chosen.
class LanguageChoice : public Component {
public:
    std::string code;        ///< The language's two letters.
    Ref<Node> chosenView;    ///< Shown on the chosen button alone.
    SpriteRef chosenSprite;  ///< The chosen button's face, in place of the one that its Image has from the content.

    void onCheck(ContentCheck& check) const override;

private:
    void onCreate() override;
    void onEnable() override { apply(); }
    void apply() const;

    SpriteRef ownSprite;
};
BOOST_DESCRIBE_STRUCT(LanguageChoice, (Component), (code, chosenView, chosenSprite))
