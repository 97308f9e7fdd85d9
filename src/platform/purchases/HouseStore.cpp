/*
 * Sells products by asking the player on a sheet and keeps the unfinished purchases in a text
 * file, one product id to a line. A purchase passes from the sheet to settle, which stores it and
 * then tells the listener. It stays pending until complete is called, and initialize reports what
 * is still pending.
 */
#include "platform/purchases/HouseStore.h"

#include "platform/screens/Overlay.h"
#include "platform/screens/PurchaseSheet.h"
#include "support/Files.h"
#include "support/Log.h"
#include "support/Strings.h"

#include <algorithm>

namespace {

constexpr std::string_view sheetTemplate = "screens/store/purchase-sheet";

const StoreListing* listingOf(const std::string& productId) {
    // Reads the listing from the prefab itself, so a price can be had without opening a sheet.
    return Ref<Node>(stage().prefab(sheetTemplate))->require<PurchaseSheet>().listingOf(productId);
}

}  // namespace

HouseStore::HouseStore(const std::string& dataDir) : file(dataDir + "/purchases.txt") {
    const std::string text = readFile(file).value_or("");
    for (const std::string_view productId : split(text, '\n'))
        if (!productId.empty())
            pending.push_back({++lastTransaction, std::string(productId)});
}

void HouseStore::initialize(const std::vector<Product>& wanted) {
    products = wanted;
    // Posted, so the listener hears of it from the queue and is looked up only then.
    stage().queue.post([this] {
        if (!listener)
            return;
        listener->onInitialized();
        // A copy, since the listener may complete them as it hears of them.
        for (const Purchase& purchase : std::vector(pending))
            listener->onPurchase(purchase);
    });
}

std::optional<std::string> HouseStore::priceOf(const std::string& productId) const {
    const StoreListing* listing = listingOf(productId);
    // A product needs both a listing in the sheet and a place in the list given to initialize;
    // before that call nothing has a price.
    if (!listing || std::ranges::count(products, productId, &Product::id) == 0)
        return std::nullopt;
    return listing->price();
}

void HouseStore::purchase(const std::string& productId) {
    if (sheet)
        return refuse(productId, PurchaseFailureReason::ExistingPurchasePending);
    // A price also proves that there is a listing, which the dereference below relies on.
    if (!priceOf(productId))
        return refuse(productId, PurchaseFailureReason::ProductUnavailable);
    sheet = &openOverlay(sheetTemplate).require<PurchaseSheet>();
    sheet->ask(*listingOf(productId), [this, productId](bool isConfirmed) { settle(productId, isConfirmed); });
}

void HouseStore::complete(const Purchase& purchase) {
    // Matched by transaction, because the same product may be pending more than once.
    std::erase_if(pending, [&](const Purchase& other) { return other.transaction == purchase.transaction; });
    writePending();
}

void HouseStore::settle(const std::string& productId, bool isConfirmed) {
    if (!isConfirmed)
        return refuse(productId, PurchaseFailureReason::UserCancelled);
    const Purchase purchase{++lastTransaction, productId};
    pending.push_back(purchase);
    // Stored before the listener hears of it: if the game ends in between, the next run reports
    // the purchase again.
    if (!writePending()) {
        // Takes back the purchase just added, so one that was reported as failed is not delivered
        // later. Its number is not used again.
        pending.pop_back();
        return refuse(productId, PurchaseFailureReason::Unknown);
    }
    if (listener)
        listener->onPurchase(purchase);
}

void HouseStore::refuse(const std::string& productId, PurchaseFailureReason reason) {
    if (listener)
        listener->onPurchaseFailed(productId, reason);
}

bool HouseStore::writePending() const {
    std::string text;
    for (const Purchase& purchase : pending)
        text += purchase.productId + '\n';
    try {
        // Writes the whole list each time; with nothing pending the text is empty.
        replaceFile(file, text);
        return true;
    } catch (const std::system_error& error) {
        Log::error("The pending purchases were not stored: {}", error.what());
        return false;
    }
}
