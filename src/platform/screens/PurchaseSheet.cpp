/*
 * Shows one listing and passes the player's decision to the callback given to ask(). Confirming,
 * cancelling and the back press all end in close(), which destroys the sheet and answers once.
 */
#include "platform/screens/PurchaseSheet.h"

#include "engine/input/Input.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "platform/Localisation.h"
#include "support/NumberText.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

void showAmount(Text& label, int amount) {
    label.text = formatGrouped(amount);
    label.node().parent()->setActive(amount > 0);
}

}  // namespace

std::string StoreListing::price() const {
    // The cents are padded to two digits, so 205 gives 2 and 05, not 2.5.
    if (Localisation::current().language() == "en")
        return fmt::format("${}.{:02}", cents / 100, cents % 100);
    return fmt::format("{},{:02} $", cents / 100, cents % 100);
}

const StoreListing* PurchaseSheet::listingOf(std::string_view productId) const {
    const auto found = std::ranges::find(listings, productId, &StoreListing::id);
    // The pointer leads into `listings`, so it holds only until that vector changes.
    return found == listings.end() ? nullptr : &*found;
}

void PurchaseSheet::ask(const StoreListing& listing, Answer call) {
    answer = std::move(call);
    titleText->text = Localisation::current().text(listing.title);
    picture->sprite = listing.picture;
    priceText->text = listing.price();
    showAmount(*gemsText, listing.gems);
    showAmount(*coinsText, listing.coins);
}

// Finds titles whose key has no text, which ask() would otherwise look up in vain.
void PurchaseSheet::onCheck(ContentCheck& check) const {
    for (const StoreListing& listing : listings)
        check.require(Localisation::current().has(listing.title), fmt::format("no text \"{}\"", listing.title));
}

void PurchaseSheet::onFrame() {
    if (Input::current().takeBackPress())
        cancel();
}

void PurchaseSheet::close(bool isConfirmed) {
    node().destroy();
    // The member is emptied before the call, so a callback that closes the sheet again is not
    // called twice.
    if (const Answer call = std::exchange(answer, {}))
        call(isConfirmed);
}
