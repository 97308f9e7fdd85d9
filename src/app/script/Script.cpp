/*
 * Splits script lines into words and hands them out one at a time, on top of a stack of open
 * files. Script::nextStep reads from the topmost file, follows includes and passes over blank
 * lines and comments. The caller then consumes the line through methods that move one shared
 * cursor forward, so the order of those calls is the grammar of a step.
 */
#include "app/script/Script.h"

#include "support/Strings.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

ScriptLine::ScriptLine(std::string place, std::string text) : place(std::move(place)), text(std::move(text)) {
    std::istringstream stream(this->text);
    // A # starts a comment only where a word would begin, so a#b is one word and a # inside quotes
    // is kept.
    while (stream >> std::ws && !stream.eof() && stream.peek() != '#') {
        // The quote must be noted now, since std::quoted drops it from the text.
        Word& word = words.emplace_back(Word{"", stream.peek() == '"'});
        stream >> std::quoted(word.text);
    }
}

const Word& ScriptLine::word(std::string_view what) {
    if (atEnd())
        throw std::runtime_error(fmt::format("expected {}", what));
    return words[next++];
}

float ScriptLine::number(std::string_view what) {
    if (const auto value = parseNumber<float>(word(what).text))
        return *value;
    throw std::runtime_error(fmt::format("expected {}", what));
}

double ScriptLine::seconds() {
    // "ms" comes before "s" because 250ms ends in both; it gives 250 * .001 = .25.
    constexpr std::pair<std::string_view, double> units[] = {
        {"ms", .001}, {"s", 1}, {"m", 60}, {"h", 3600}, {"d", 86400}};
    const std::string_view span = word("a time, such as 2s").text;
    for (const auto& [unit, length] : units)
        if (span.ends_with(unit))
            if (const auto count = parseNumber<double>(span.substr(0, span.size() - unit.size())))
                return *count * length;
    throw std::runtime_error("expected a time, such as 2s");
}

bool ScriptLine::accept(std::string_view keyword) {
    // Quoted words never match, so a text that equals a keyword can still be given in quotes.
    const bool matches = !atEnd() && !words[next].quoted && words[next].text == keyword;
    next += matches;
    return matches;
}

void ScriptLine::require(std::string_view keyword) {
    if (!accept(keyword))
        throw std::runtime_error(fmt::format("expected \"{}\"", keyword));
}

void ScriptLine::requireEnd() const {
    if (!atEnd())
        throw std::runtime_error(fmt::format("did not expect \"{}\"", words[next].text));
}

std::optional<ScriptLine> Script::nextStep() {
    while (!inputs.empty()) {
        // An include can make the vector grow and move its elements, so this reference must not be
        // used after open.
        Input& input = inputs.back();
        std::string text;
        if (!std::getline(*input.stream, text)) {
            inputs.pop_back();
            continue;
        }
        ScriptLine line(fmt::format("{}:{}", input.file, ++input.line), text);
        // The name is taken relative to the including file: c.txt included from a/b.txt is
        // a/c.txt.
        if (line.accept("include"))
            open(std::filesystem::path(input.file).parent_path() / line.word("a file").text);
        else if (!line.atEnd())
            return line;
    }
    return std::nullopt;
}

void Script::open(const std::string& file) {
    constexpr std::size_t maxDepth = 16;
    auto stream =
        file == "-" ? std::make_unique<std::istream>(std::cin.rdbuf()) : std::make_unique<std::ifstream>(file);
    if (!*stream)
        throw std::runtime_error("cannot read the script " + file);
    // A script that includes itself would otherwise open files without end; with 16 open, the next
    // is refused.
    if (inputs.size() == maxDepth)
        throw std::runtime_error("the script " + file + " includes itself");
    inputs.push_back({file, std::move(stream)});
}
