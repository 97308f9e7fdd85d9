#pragma once

#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// One word of a step, or one text in double quotes.
struct Word {
    std::string text;
    bool quoted = false;
};

/// One line of a play script, read word by word. Whatever does not fit throws std::runtime_error.
class ScriptLine {
public:
    ScriptLine(std::string place, std::string text);

    /// "file:line: text".
    std::string describe() const { return place + ": " + text; }
    bool atEnd() const { return next == words.size(); }

    /// `what` says, for the error, what should have come.
    const Word& word(std::string_view what);
    float number(std::string_view what);
    /// Such as "2s", "+25h" or "-1d"; also ms and m.
    double seconds();
    /// Takes the next word if it is `keyword`.
    bool accept(std::string_view keyword);
    void require(std::string_view keyword);
    void requireEnd() const;

private:
    std::string place;
    std::string text;
    std::vector<Word> words;
    std::size_t next = 0;
};

/// The steps of a play script and of those it includes. They are read as they are needed, so a script can be typed in.
class Script {
public:
    /// "-" is standard input.
    explicit Script(const std::string& file) { open(file); }

    std::optional<ScriptLine> nextStep();

private:
    struct Input {
        std::string file;
        std::unique_ptr<std::istream> stream;
        int line = 0;
    };

    void open(const std::string& file);

    std::vector<Input> inputs;
};
