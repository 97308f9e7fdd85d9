#pragma once

#include "engine/content/Reader.h"
#include "support/Current.h"

#include <array>
#include <map>

class Content;

/// The interface's texts in every language (the documents under content/text/), and which language is shown.
class Localisation : public Current<Localisation> {
public:
    static constexpr std::array<std::string_view, 6> languages = {"en", "pt", "it", "de", "fr", "es"};

    /// Reports repeated keys and missing translations to `errors`. Starts in English.
    Localisation(Content& content, std::string systemLanguage, ErrorList& errors);

    /// The two-letter code of the user's locale.
    static std::string languageOfEnvironment();

    /// Hears of each lookup of a key that has no text.
    std::function<void(std::string_view key)> onMissingKey;

    const std::string& systemLanguage() const { return systemLanguage_; }
    std::string_view language() const { return languages[shown]; }
    /// A language that the game does not have is ignored.
    void setLanguage(std::string_view code);
    /// Calls `onChange` after every change of language for as long as `listener` exists.
    void subscribe(Component& listener, std::function<void()> onChange);

    bool has(std::string_view key) const { return texts.contains(key); }
    /// The key itself when it has no text.
    std::string text(std::string_view key) const;

private:
    struct Subscription {
        Ref<Component> listener;
        std::function<void()> onChange;
    };

    void readEntry(Reader& reader, const Source& entry);

    std::map<std::string, std::array<std::string, languages.size()>, std::less<>> texts;
    std::vector<Subscription> subscriptions;
    std::string systemLanguage_;
    std::size_t shown = 0;
};
