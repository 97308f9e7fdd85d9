/*
 * Loads the texts of all languages into one map at construction, then looks them up by key and by
 * the index of the shown language. Changing the language only moves that index and calls the
 * subscribers, who must fetch their texts again.
 */
#include "platform/Localisation.h"

#include "engine/content/Content.h"
#include "support/Log.h"

#include <cstdlib>

Localisation::Localisation(Content& content, std::string systemLanguage, ErrorList& errors)
    : systemLanguage_(std::move(systemLanguage)) {
    Reader reader(errors);
    for (const std::string& name : content.index.names(ResourceKind::Document, "text/"))
        for (const Source& entry : content.document(name, errors)->items)
            readEntry(reader, entry);
}

// Takes the first variable that is set and not empty, so "pt_BR.UTF-8" gives "pt". The result is
// not checked against `languages`.
std::string Localisation::languageOfEnvironment() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* locale = std::getenv(variable); locale && *locale)
            return std::string(locale).substr(0, 2);
    return "en";
}

void Localisation::setLanguage(std::string_view code) {
    const auto match = std::ranges::find(languages, code);
    if (match == languages.end())
        return Log::warning("The game has no language \"{}\"", code);
    shown = match - languages.begin();
    // Walks a copy, since a callback may subscribe and so reallocate or sweep the list. Each
    // listener is tested just before its call, as an earlier callback may have destroyed it.
    for (const Subscription& subscription : std::vector(subscriptions))
        if (subscription.listener)
            subscription.onChange();
}

void Localisation::subscribe(Component& listener, std::function<void()> onChange) {
    // Sweeping only when the list is about to grow keeps subscribing cheap and the list bounded.
    if (subscriptions.size() == subscriptions.capacity())
        std::erase_if(subscriptions, [](const Subscription& each) { return !each.listener; });
    subscriptions.push_back({&listener, std::move(onChange)});
}

// A key whose translation is missing in the shown language gives an empty string; only an unknown
// key comes back as itself and reaches onMissingKey.
std::string Localisation::text(std::string_view key) const {
    if (const auto entry = texts.find(key); entry != texts.end())
        return entry->second[shown];
    if (onMissingKey)
        onMissingKey(key);
    return std::string(key);
}

void Localisation::readEntry(Reader& reader, const Source& entry) {
    const auto [slot, isNew] = texts.try_emplace(std::string(entry.key));
    // The first entry read keeps the key, and the later one is reported and dropped whole.
    if (!isNew)
        return reader.error(entry, fmt::format("another file already has the text \"{}\"", entry.key));
    for (std::size_t i = 0; i < languages.size(); ++i) {
        const Source* translation = entry.find(languages[i]);
        if (translation && !translation->text.empty())
            slot->second[i] = translation->text;
        else
            reader.error(entry, fmt::format("\"{}\" has no text in {}", entry.key, languages[i]));
    }
    // In a one-line map an unquoted comma cuts the text short, and the rest turns up here as a key.
    for (const Source& translation : entry.items)
        reader.choose(translation.withText(translation.key), {languages.begin(), languages.end()});
}
