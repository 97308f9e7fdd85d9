/*
 * Loads a tab-separated list of resources into one sorted map per kind and answers lookups from
 * it. Every entry goes through `add`, which refuses a name repeated within a kind but allows it
 * under another, as half sprites need.
 */
#include "engine/content/ResourceIndex.h"

#include "support/Files.h"
#include "support/Strings.h"

ResourceIndex::ResourceIndex(const std::string& folder) {
    static const std::map<std::string_view, ResourceKind> kinds = {
        {"document", ResourceKind::Document}, {"text", ResourceKind::Text},
        {"sprite", ResourceKind::Sprite},     {"half-sprite", ResourceKind::HalfSprite},
        {"sound", ResourceKind::Sound},       {"font", ResourceKind::Font},
        {"table", ResourceKind::Table},
    };
    const auto table = readFile(folder + "/index.tsv");
    if (!table)
        throw std::runtime_error("the game's assets are missing from " + folder);
    // In "/game/assets", the fields sound, bell and sounds/bell.ogg map the sound "bell" to
    // "/game/assets/sounds/bell.ogg". Lines without exactly three fields are skipped; an unknown
    // kind makes `at` throw std::out_of_range.
    for (const std::string_view line : split(*table, '\n'))
        if (const auto fields = split(line, '\t'); fields.size() == 3)
            add(kinds.at(fields[0]), std::string(fields[1]), folder + '/' + std::string(fields[2]));
}

ResourceIndex ResourceIndex::ofThisBuild() {
    // "/game/bin/run" leads to "/game/assets", wherever the program was started from.
    return ResourceIndex(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets");
}

void ResourceIndex::add(ResourceKind kind, std::string name, std::string file) {
    // `entry` is the one already present, so its key is good for the message even though `name`
    // may have been moved from.
    if (const auto [entry, isNew] = files[kind].emplace(std::move(name), std::move(file)); !isNew)
        throw std::runtime_error("two resources are named " + entry->first);
}

const std::string* ResourceIndex::find(ResourceKind kind, std::string_view name) const {
    const auto ofKind = files.find(kind);
    if (ofKind == files.end())
        return nullptr;
    const auto entry = ofKind->second.find(name);
    return entry == ofKind->second.end() ? nullptr : &entry->second;
}

std::vector<std::string> ResourceIndex::names(ResourceKind kind, std::string_view prefix) const {
    std::vector<std::string> matches;
    if (const auto ofKind = files.find(kind); ofKind != files.end())
        for (const auto& [name, file] : ofKind->second)
            if (name.starts_with(prefix))
                matches.push_back(name);
    return matches;
}
