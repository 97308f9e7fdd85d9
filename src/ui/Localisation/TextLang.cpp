/*
 * Finds texts in two places: the Localisation package, and tables for groups such as monsters or
 * quests. A group's table is read from its text resource when first asked for, one for each
 * language, and then kept. The checks run the same lookups ahead of time, so that a key without a
 * text is reported with the content instead of showing up in the game.
 */
#include "ui/Localisation/TextLang.h"

#include "engine/content/Content.h"
#include "platform/Localisation.h"
#include "support/Files.h"
#include "support/Strings.h"

#include <fmt/core.h>

std::string TextLang::get(std::string_view keyName) {
    return Localisation::current().text(keyName);
}

std::string TextLang::get(TextGroup group, std::string_view keyName) {
    const Localisation& package = Localisation::current();
    const Table& texts = table(group, package.language());
    if (const auto entry = texts.find(keyName); entry != texts.end())
        return entry->second;
    return package.has(keyName) ? package.text(keyName) : std::string(keyName);
}

void TextLang::require(ContentCheck& check, std::string_view keyName) {
    check.require(Localisation::current().has(keyName), fmt::format("no text \"{}\"", keyName));
}

// Tests the group in all the game's languages, not just the current one, which also loads each of
// those tables. A key that the package has passes even if the group lacks it.
void TextLang::require(ContentCheck& check, TextGroup group, std::string_view keyName) {
    for (const std::string_view language : Localisation::languages)
        check.require(table(group, language).contains(keyName) || Localisation::current().has(keyName),
                      fmt::format("{}-{} has no line for \"{}\", or it has a second '{}'", group.name, language,
                                  keyName, group.separator));
}

// The reference stays good while other tables are added, because a std::map does not move its
// entries.
const TextLang::Table& TextLang::table(TextGroup group, std::string_view language) {
    // The key is the resource's name, such as "Monsters-pt". The empty table goes in before the
    // file is looked for, so a missing resource is not searched for again and simply yields no
    // texts.
    const auto [entry, isNew] = translations->try_emplace(fmt::format("{}-{}", group.name, language));
    auto& [resource, texts] = *entry;
    if (const std::string* file = isNew ? Content::current().index.find(ResourceKind::Text, resource) : nullptr) {
        const std::string lines = readFile(*file).value_or("");
        for (const std::string_view line : split(lines, '\n'))
            if (const auto fields = split(line, group.separator); fields.size() == 2)
                texts.emplace(fields[0], fields[1]);
    }
    return texts;
}

// An unknown key is reported at its place in the content, but it stays in `text`.
void readValue(Reader& reader, const Source& source, TextLang& text) {
    readValue(reader, source, text.keyName);
    if (!Localisation::current().has(text.keyName))
        reader.error(source, "no text \"" + text.keyName + '"');
}
