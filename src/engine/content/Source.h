#pragma once

#include "engine/scene/Node.h"

#include <stdexcept>
#include <string>
#include <vector>

/// What is wrong with the content, one "file:line: node: message" a line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Collects errors, so that one run reports them all.
class ErrorList {
public:
    void add(Origin origin, std::string_view nodePath, std::string_view message);
    void add(const ErrorList& others);
    const std::vector<std::string>& lines() const { return lines_; }
    void throwIfAny() const;

private:
    void addOnce(std::string line);

    std::vector<std::string> lines_;
};

/// A parsed YAML value that remembers where it was written.
struct Source {
    enum class Kind { Null, Scalar, List, Map, Include };

    Kind kind = Kind::Null;
    std::string key;            ///< Its key, when it is an entry of a map.
    std::string text;           ///< Of a scalar; of `!include NAME`, the name.
    std::vector<Source> items;  ///< Of a list or a map, in the order written.
    Origin origin;

    /// `file` must outlive the result. Bad syntax and repeated keys are reported.
    static Source parse(const std::string& yaml, std::string_view file, ErrorList& errors);

    bool isNull() const { return kind == Kind::Null; }
    bool isScalar() const { return kind == Kind::Scalar; }
    bool isList() const { return kind == Kind::List; }
    bool isMap() const { return kind == Kind::Map; }

    /// A map's entry, or null.
    const Source* find(std::string_view entryKey) const;
    /// A scalar written at the same place as this.
    Source withText(std::string_view newText) const { return {Kind::Scalar, key, std::string(newText), {}, origin}; }
};
