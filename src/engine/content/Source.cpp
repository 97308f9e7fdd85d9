#include "engine/content/Source.h"

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <map>
#include <optional>
#include <sstream>

namespace {

/// Builds the tree straight from the parser's events, which is much faster than going through YAML::Node.
class TreeBuilder : public YAML::EventHandler {
public:
    TreeBuilder(std::string_view file, ErrorList& errors) : file(file), errors(errors) {}

    Source result;

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { add(make(Source::Kind::Null, mark), anchor); }
    void OnAlias(const YAML::Mark&, YAML::anchor_t anchor) override { add(anchored[anchor], YAML::NullAnchor); }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& text) override {
        Source scalar = make(tag == "!include" ? Source::Kind::Include : Source::Kind::Scalar, mark);
        scalar.text = text;
        add(std::move(scalar), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open.push_back({make(Source::Kind::List, mark), anchor, {}});
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open.push_back({make(Source::Kind::Map, mark), anchor, {}});
    }

    void OnSequenceEnd() override { close(); }
    void OnMapEnd() override { close(); }

private:
    struct Collection {
        Source source;
        YAML::anchor_t anchor;
        std::optional<Source> pendingKey;
    };

    Source make(Source::Kind kind, const YAML::Mark& mark) const { return {kind, {}, {}, {}, {file, mark.line + 1}}; }

    void close() {
        Collection done = std::move(open.back());
        open.pop_back();
        add(std::move(done.source), done.anchor);
    }

    void add(Source value, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor)
            anchored[anchor] = value;
        if (open.empty()) {
            result = std::move(value);
            return;
        }
        auto& [parent, parentAnchor, pendingKey] = open.back();
        if (parent.isMap()) {
            if (!pendingKey) {
                pendingKey = std::move(value);
                return;
            }
            value.key = std::move(pendingKey->text);
            value.origin = pendingKey->origin;
            pendingKey.reset();
            if (parent.find(value.key))
                errors.add(value.origin, {}, "the key \"" + value.key + "\" is given twice");
        }
        parent.items.push_back(std::move(value));
    }

    std::string_view file;
    ErrorList& errors;
    std::vector<Collection> open;
    std::map<YAML::anchor_t, Source> anchored;
};

}  // namespace

void ErrorList::add(Origin origin, std::string_view nodePath, std::string_view message) {
    addOnce(fmt::format("{}:{}: {}{}{}", origin.file, origin.line, nodePath, nodePath.empty() ? "" : ": ", message));
}

void ErrorList::add(const ErrorList& others) {
    for (const std::string& line : others.lines_)
        addOnce(line);
}

void ErrorList::addOnce(std::string line) {
    if (std::ranges::find(lines_, line) == lines_.end())
        lines_.push_back(std::move(line));
}

void ErrorList::throwIfAny() const {
    if (!lines_.empty())
        throw ContentError(fmt::to_string(fmt::join(lines_, "\n")));
}

Source Source::parse(const std::string& yaml, std::string_view file, ErrorList& errors) {
    std::istringstream stream(yaml);
    TreeBuilder builder(file, errors);
    try {
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        errors.add({file, error.mark.line + 1}, {}, error.msg);
    }
    builder.result.origin = {file, std::max(builder.result.origin.line, 1)};
    return std::move(builder.result);
}

const Source* Source::find(std::string_view entryKey) const {
    const auto entry = std::ranges::find(items, entryKey, &Source::key);
    return isMap() && entry != items.end() ? &*entry : nullptr;
}
