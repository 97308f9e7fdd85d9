/*
 * Writes small text files into a temporary folder, registers them as resources and checks which
 * text a key yields in each language. The files are given before load(), and the language is
 * switched afterwards. The group's own table is asked first, then the interface texts, and at last
 * the key itself is returned.
 */
#include "engine/widgets/Text.h"
#include "support/Files.h"
#include "tests/game/GameTest.h"
#include "tests/support/TemporaryFolder.h"
#include "ui/Localisation/TextLang.h"

namespace {

using LocalisationTest = GameTest;

TEST_F(LocalisationTest, AGroupReadsItsTwoFieldLinesOnceALanguageAndFallsBackToTheInterfaceAndTheKey) {
    // A group of its own, so that no other test has read it in any language.
    constexpr TextGroup riddles{"Riddles", ':'};
    const TemporaryFolder folder;
    const auto fileOf = [&](const std::string& language) { return folder.path / ("Riddles-" + language + ".txt"); };
    // Writing the file is not enough: it is found through the index, under the group's name and
    // the language.
    const auto give = [&](const std::string& language, std::string_view lines) {
        replaceFile(fileOf(language), lines);
        content.index.add(ResourceKind::Text, "Riddles-" + language, fileOf(language));
    };
    give("en", "owl:Who keeps watch\nbat:by night: and day\nnoSeparator\n\nquit:Leave the riddles\nfox:Red\r\n");
    give("it", "owl:Chi veglia\n");
    load();

    const std::pair<const char*, std::string> english[] = {
        {"owl", "Who keeps watch"},
        {"bat", "bat"},  // a second separator spoils the line
        {"noSeparator", "noSeparator"},
        {"quit", "Leave the riddles"},  // the group comes before the interface
        {"fox", "Red\r"},
        {"earned", TextLang::get("earned")},
    };
    // Only a line feed ends a line, so the text for fox keeps its carriage return.
    for (const auto& [key, text] : english)
        EXPECT_EQ(TextLang::get(riddles, key), text) << key;

    // A key that the Italian file lacks yields the key, not the English text.
    localisation.setLanguage("it");
    EXPECT_EQ(TextLang::get(riddles, "owl"), "Chi veglia");
    EXPECT_EQ(TextLang::get(riddles, "fox"), "fox");
    // German has no file for this group at all, and the key still comes back.
    localisation.setLanguage("de");
    EXPECT_EQ(TextLang::get(riddles, "owl"), "owl");

    // Back in English the table already read is kept.
    replaceFile(fileOf("en"), "owl:Changed\n");
    localisation.setLanguage("en");
    EXPECT_EQ(TextLang::get(riddles, "owl"), "Who keeps watch");
}

TEST_F(LocalisationTest, AHiddenLabelHasItsTextBeforeItFirstShows) {
    // No frame runs here and the parent is inactive, so the text has to be set while loading.
    load("- {name: Hidden, active: false, children: [{use: widgets/label-text, name: Label, with: {label: "
         "hit_critical}}]}");
    EXPECT_EQ(at("Hidden/Label").require<Text>().text, TextLang::get("hit_critical"));
}

}  // namespace
