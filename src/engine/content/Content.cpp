/*
 * Turns document names into parsed sources, those into blueprints, and blueprints into nodes,
 * caching the first two results. A document's text is the one given by `addDocument`, or else the
 * file in the index; it is parsed on first request and then shared. Expansion runs as a future, on
 * a background thread for a preload or inside the first `get()` otherwise. Errors are stored
 * beside each cached result and added to every caller's list, so a cached fault is reported again.
 * The mutex covers only the parsed documents; the blueprints are looked up and erased without a
 * lock.
 */
#include "engine/content/Content.h"

#include "engine/assets/SpriteLibrary.h"
#include "engine/content/Blueprint.h"
#include "support/Files.h"

#include <future>

struct Content::Cache {
    struct Document {
        std::string shownName;  ///< What origins point into.
        Source source;
        ErrorList errors;
    };

    struct Expanded {
        Blueprint blueprint;
        ErrorList errors;
    };

    std::mutex mutex;  ///< Over `documents`, which a preload fills too.
    std::map<std::string, std::string, std::less<>> givenTexts;
    std::map<std::string, Document, std::less<>> documents;
    std::map<std::string, std::shared_future<Expanded>, std::less<>> blueprints;

    // A valid future means that the template was asked for before, so a preload still under way is
    // waited for by `get()` and not started again.
    const std::shared_future<Expanded>& expand(Content& content, const std::string& name, std::launch when) {
        auto& entry = blueprints[name];
        if (!entry.valid()) {
            entry = std::async(when, [&content, name] {
                Expanded result;
                const Source* source = content.document(name, result.errors);
                if (!source)
                    throw ContentError("no document \"" + name + '"');
                result.blueprint = Blueprint::expand(content, *source, result.errors);
                // "prefabs/Door" becomes "Door". Without a slash `rfind` gives npos, which wraps
                // to 0 when 1 is added and keeps the whole name.
                if (result.blueprint.name.empty())
                    result.blueprint.name = name.substr(name.rfind('/') + 1);
                return result;
            });
        }
        return entry;
    }
};

Content::Content(ResourceIndex index)
    : index(std::move(index)), cache(std::make_unique<Cache>()),
      sprites_(std::make_unique<SpriteLibrary>(this->index)) {}

Content::~Content() {
    // Waits for the preloads while what they read still exists.
    cache->blueprints.clear();
}

// Takes effect only before the document's first request, since the parsed tree is kept from then
// on.
void Content::addDocument(const std::string& name, std::string yaml) {
    cache->givenTexts[name] = std::move(yaml);
}

bool Content::hasDocument(std::string_view name) const {
    return cache->givenTexts.contains(name) || index.find(ResourceKind::Document, name);
}

const Source* Content::document(std::string_view name, ErrorList& errors) {
    if (!hasDocument(name))
        return nullptr;
    const std::lock_guard lock(cache->mutex);
    // Map entries never move, so the returned pointer and the origins' views of `shownName` stay
    // valid after the lock is released.
    const auto [entry, isNew] = cache->documents.try_emplace(std::string(name));
    Cache::Document& document = entry->second;
    if (isNew) {
        std::string yaml;
        if (const auto given = cache->givenTexts.find(name); given != cache->givenTexts.end()) {
            document.shownName = name;
            yaml = given->second;
        } else {
            // Not null here: `hasDocument` found the name, and it is not among the given texts.
            const std::string& file = *index.find(ResourceKind::Document, name);
            // "/game/assets/content/a.yaml" is shown as "content/a.yaml"; a path without
            // "/content/" is shown whole.
            document.shownName = file.substr(file.rfind("/content/") + 1);
            yaml = readFile(file).value_or("");
        }
        document.source = Source::parse(yaml, document.shownName, document.errors);
    }
    errors.add(document.errors);
    return &document.source;
}

std::vector<std::string> Content::unreadDocuments() const {
    const std::lock_guard lock(cache->mutex);
    auto names = index.names(ResourceKind::Document);
    std::erase_if(names, [this](const std::string& name) { return cache->documents.contains(name); });
    return names;
}

void Content::preload(const std::string& name) {
    cache->expand(*this, name, std::launch::async);
}

Node& Content::instantiate(std::string_view name, Node& parent) {
    ErrorList errors;
    Node& node = instantiate(name, parent, errors);
    // The partly built node is removed before the throw, so that a failed call leaves nothing
    // under `parent`.
    if (!errors.lines().empty())
        node.destroyNow();
    errors.throwIfAny();
    return node;
}

Node& Content::instantiate(std::string_view name, Node& parent, ErrorList& errors) {
    // The reference points into the future's shared state, which the cache entry keeps alive. An
    // exception from the expansion, as for a missing document, is rethrown by `get()`, so this
    // overload can throw too.
    const Cache::Expanded& expanded = cache->expand(*this, std::string(name), std::launch::deferred).get();
    errors.add(expanded.errors);
    return expanded.blueprint.build(parent, errors);
}

void Content::forgetBlueprint(std::string_view name) {
    if (const auto expanded = cache->blueprints.find(name); expanded != cache->blueprints.end())
        cache->blueprints.erase(expanded);
}
