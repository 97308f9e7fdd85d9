#pragma once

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
