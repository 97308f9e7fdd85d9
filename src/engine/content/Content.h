#pragma once

#include "engine/content/ComponentTypes.h"
#include "engine/content/ResourceIndex.h"
#include "support/Current.h"

class SpriteLibrary;

/// Everything under content/: finds documents in the index, parses each once, and builds nodes from them.
class Content : public Current<Content> {
public:
    explicit Content(ResourceIndex index = {});
    ~Content();

    ResourceIndex index;
    ComponentTypes types;

    SpriteLibrary& sprites() const { return *sprites_; }

    static std::string sceneDocument(std::string_view scene) { return "scenes/" + std::string(scene); }

    /// Gives a document that is in no file, or hides one that is.
    void addDocument(const std::string& name, std::string yaml);
    bool hasDocument(std::string_view name) const;
    /// The parsed document, which lives as long as this; null when there is none. Safe from any thread.
    const Source* document(std::string_view name, ErrorList& errors);
    /// The documents that nothing has asked for so far.
    std::vector<std::string> unreadDocuments() const;

    /// Parses and expands a template in the background.
    void preload(const std::string& name);
    /// Builds a template as a child of `parent`, which must not be active. Throws ContentError if it is faulty.
    Node& instantiate(std::string_view name, Node& parent);
    /// Likewise, but builds what it can and leaves the complaints in `errors`.
    Node& instantiate(std::string_view name, Node& parent, ErrorList& errors);
    /// Lets go of a template's blueprint, for one that is built once and not soon again, as a scene is. The next
    /// instantiation expands it again from its documents, which stay.
    void forgetBlueprint(std::string_view name);

private:
    struct Cache;

    std::unique_ptr<Cache> cache;
    std::unique_ptr<SpriteLibrary> sprites_;
};
