#pragma once

#include "engine/content/Source.h"

class Content;

/// A node as content describes it, with every `use` expanded and every override merged in. Expanding touches nothing
/// but documents, so it can run in the background. docs/content.md gives the format.
struct Blueprint {
    std::string name;
    Origin origin;
    std::vector<Source> properties;  ///< In the order written, a template's before its user's.
    std::vector<Source> components;  ///< Each keyed by its type's name.
    std::vector<Blueprint> children;

    static Blueprint expand(Content& content, const Source& document, ErrorList& errors);

    /// Makes the nodes under `parent`, which must not be active, and reads their fields.
    Node& build(Node& parent, ErrorList& errors) const;
};
