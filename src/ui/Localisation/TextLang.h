#pragma once

#include "engine/scene/Lasting.h"

#include <map>
#include <string>
#include <string_view>

class ContentCheck;
class Reader;
struct Source;

/// A family of texts kept as lines of "key, separator, text" in one resource a language.
struct TextGroup {
    std::string_view name;
    char separator;
};

/// The game's one way to a text in the current language. An instance holds one key; content writes just the key.
class TextLang {
public:
    static constexpr TextGroup monsters{"Monsters", ','};
    static constexpr TextGroup items{"Items", ','};
    static constexpr TextGroup quests{"Quests", ':'};

    std::string keyName;

    /// Empty when it holds no key.
    std::string get() const { return keyName.empty() ? "" : get(keyName); }

    static std::string get(std::string_view keyName);
    /// The group's text, or else the interface's, or else the key itself.
    static std::string get(TextGroup group, std::string_view keyName);

    /// For `onCheck`: the key must have a text in every language.
    static void require(ContentCheck& check, std::string_view keyName);
    static void require(ContentCheck& check, TextGroup group, std::string_view keyName);

private:
    using Table = std::map<std::string, std::string, std::less<>>;

    static const Table& table(TextGroup group, std::string_view language);

    static inline Lasting<std::map<std::string, Table>> translations;
};

void readValue(Reader& reader, const Source& source, TextLang& text);
