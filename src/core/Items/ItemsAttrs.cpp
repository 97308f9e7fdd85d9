/*
 * Finds item templates by name, keeps one record for each and ties its counts to the store. get
 * enrols a name on first use and has loadItem refresh the counts, which happens only when the
 * store's mode differs from the one remembered. forgetCounts clears the remembered modes, so that
 * the next request reads again.
 */
#include "core/Items/ItemsAttrs.h"

#include "engine/content/Content.h"
#include "engine/scene/Stage.h"
#include "support/Strings.h"
#include "world/Persistence/DataProcess.h"
#include "world/Persistence/LayerRecord.h"

#include <fmt/core.h>

namespace {

constexpr const char* folder = "Objects/Objects/";

std::vector<std::string> itemDocuments() {
    return Content::current().index.names(ResourceKind::Document, folder);
}

std::string itemNameOf(const std::string& document) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    return document.substr(document.rfind('/') + 1);
}

ItemValues* recordIn(const std::string& document) {
    const Node* item = stage().prefab(document);
    return item ? item->get<ItemValues>() : nullptr;
}

/// By the template's name: the record's follows the last spelling asked for, which may be another player's.
std::string countKey(const ItemValues& item) {
    return "items" + item.node().name + ".c=";
}

}  // namespace

std::string ItemsAttrs::documentOf(std::string_view name) {
    // The direct path is tried before the search through the sub-folders, and a template directly
    // in the folder thus wins over a namesake further down.
    if (std::string document = folder + std::string(name); Content::current().hasDocument(document))
        return document;
    for (const std::string& document : itemDocuments())
        if (itemNameOf(document) == name)
            return document;
    return "";
}

std::vector<std::string> ItemsAttrs::names() {
    auto names = itemDocuments();
    std::ranges::transform(names, names.begin(), itemNameOf);
    return names;
}

ItemValues* ItemsAttrs::get(std::string_view name) {
    if (name.empty())
        return nullptr;
    const auto entry = known->itemsHash.find(name);
    ItemValues& item = entry != known->itemsHash.end() ? *entry->second : enrol(name);
    loadItem(item);
    return &item;
}

ItemValues& ItemsAttrs::enrol(std::string_view name) {
    // The name is trimmed for the search only. It is enrolled as it was spelt, so two spellings
    // can lead to one record.
    Ref<ItemValues> item = recordIn(documentOf(trimmed(name)));
    if (!item)
        item = recordIn(documentOf(emptyTile));
    // An unset `o` marks a record that is met for the first time. Setting `o` before this test
    // would keep the record out of `items`, and it would never be saved.
    if (!item->o)
        known->items.push_back(item);
    item->o = &item->node();
    item->name = name;
    known->itemsHash.emplace(name, item);
    return *item;
}

void ItemsAttrs::loadItem(ItemValues& item) {
    const bool mode = SecurePrefs::instance->isNormalMode();
    // The exchange stores the new mode while comparing the old one. An empty `dataMode` equals
    // neither true nor false, so the first call always reads.
    if (std::exchange(item.dataMode, mode) == mode)
        return;
    item.count = SecurePrefs::instance->getCount(countKey(item));
    // The maps are searched only for items with rank limits: 3 in hand and 2 placed give 5.
    item.globalCount = saturatingAdd(item.count, item.rankLimit.empty() ? 0 : countItems(item.node().name));
}

int ItemsAttrs::countItems(std::string_view name) {
    SecurePrefs& prefs = *SecurePrefs::instance;
    // DataProcess is tested first, so that the mode is not marked as counted while there are no
    // layers to ask for.
    if (DataProcess::instance && std::exchange(known->dataMode, prefs.isNormalMode()) != prefs.isNormalMode()) {
        known->itemCount.clear();
        for (const std::string& layer : DataProcess::instance->getPreNames())
            for (const SavedObject& placed : LayerRecord::load(prefs, layer).objects)
                ++known->itemCount[placed.name];
    }
    const auto entry = known->itemCount.find(name);
    return entry == known->itemCount.end() ? 0 : entry->second;
}

bool ItemsAttrs::anyItem(const std::vector<std::string>& names) {
    // get gives null for an empty name, so that test must come before the dereference.
    return std::ranges::any_of(names, [](const std::string& name) { return !name.empty() && get(name)->count > 0; });
}

void ItemsAttrs::forgetCounts() {
    // Only the marks are cleared; the old numbers stay until loadItem or countItems replaces them.
    known->dataMode.reset();
    for (ItemValues* item : known->items)
        item->dataMode.reset();
}

void ItemsAttrs::onCreate() {
    instance = this;
    // The store may have been restored or wiped since the last scene.
    forgetCounts();
}

void ItemsAttrs::onSave(SecurePrefs& prefs) {
    for (ItemValues* item : known->items) {
        // After a change of mode the record still holds the other store's count. Reading first
        // keeps that number from being written into this store.
        loadItem(*item);
        prefs.set(countKey(*item), item->count);
    }
}

void ItemsAttrs::onLoad(SecurePrefs&) {
    forgetCounts();
    // At once, because a row that holds a record changes its count without asking for it again.
    for (ItemValues* item : known->items)
        loadItem(*item);
}

void ItemsAttrs::onCheck(ContentCheck& check) const {
    check.require(exists(emptyTile), fmt::format("there is no item \"{}\"", emptyTile));
    // documentOf stops at the first match, so a document that it does not give back is hidden
    // behind a namesake.
    for (const std::string& document : itemDocuments())
        check.require(documentOf(itemNameOf(document)) == document, document + " repeats the name of another item");
}
