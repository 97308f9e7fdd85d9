#pragma once

// What the catalogue's `onCheck` rules share.

#include "core/Values/CatalogueEntry.h"
#include "engine/content/Reader.h"

#include <fmt/core.h>

/// The catalogue nearest to `from` in its document, or null. Nothing is created during a check, so no instance is set.
template <class Catalogue>
const Catalogue* catalogueNear(const Node& from) {
    for (const Node* node = &from; node; node = node->parent())
        if (const auto* catalogue = node->findBelow<Catalogue>(Search::All))
            return catalogue;
    return nullptr;
}

/// Names are unique, and ids are indices.
template <class Entry>
void checkEntries(ContentCheck& check, const std::vector<Ref<Entry>>& entries) {
    forEachEntry(entries, [&](const Entry& entry, int index) {
        ContentCheck here = check.at(entry.node());
        here.require(findNamed(entries, entry.name) == &entry, fmt::format("repeats the name \"{}\"", entry.name));
        here.require(entry.id == index, fmt::format("has id {} but is entry {} of its list", entry.id, index));
    });
}

/// `key` is empty or names an interface text.
inline void checkText(ContentCheck& check, std::string_view key) {
    if (!key.empty())
        TextLang::require(check, key);
}
