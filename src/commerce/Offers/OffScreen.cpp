/*
 * Shows a sale whose definition is a line of text, and replaces it with the remote one when its
 * time is up. Opening the screen builds the rows from the current definition; onFrame() then
 * renews an expired sale and writes the days left. Both ways go through rebuildRows(), which also
 * sets `days`, the length that renew() counts from.
 */
#include "commerce/Offers/OffScreen.h"

#include "core/Services/RemoteConfig.h"
#include "engine/widgets/Text.h"
#include "support/Log.h"
#include "support/Strings.h"
#include "ui/Localisation/TextLang.h"
#include "ui/Options/Sharing.h"
#include "ui/Shop/OffItem.h"

namespace {

constexpr const char* defaultSale = "7; item=Castle3, off=0.5";

/// False for a pair that spoils the whole definition.
bool addPair(Sale& sale, std::string_view pair) {
    const auto sides = split(pair, '=');
    const std::string key = lowerCased(trimmed(sides[0]));
    // Unknown keys are skipped before the pair's shape is looked at, so they never spoil a sale.
    if (key != "item" && key != "off")
        return true;
    if (sides.size() != 2)
        return false;
    if (key == "item") {
        sale.itemName.emplace_back(sides[1]);
        return true;
    }
    // An unreadable number becomes -1, which the range check then rejects.
    const float off = sale.offPercent.emplace_back(parseNumber<float>(trimmed(sides[1])).value_or(-1));
    return off >= 0 && off < 1;
}

Sale parseOrDefault(std::string_view definition) {
    if (const auto sale = Sale::parse(definition))
        return *sale;
    Log::error("The sale \"{}\" cannot be read, so the default one applies", definition);
    // The result is dereferenced unchecked, so `defaultSale` must stay a definition that parse()
    // accepts.
    return *Sale::parse(defaultSale);
}

}  // namespace

// An unreadable day count becomes 0 and is refused. After it, semicolons and commas both just
// separate pairs: "7; item=Castle3, off=0.5" gives 7 days, one name and one discount.
std::optional<Sale> Sale::parse(std::string_view definition) {
    const auto parts = split(definition, ';');
    Sale sale;
    sale.days = parseNumber<int>(trimmed(parts[0])).value_or(0);
    if (sale.days < 1)
        return std::nullopt;
    for (std::size_t i = 1; i < parts.size(); ++i)
        for (const std::string_view pair : split(parts[i], ','))
            if (!addPair(sale, pair))
                return std::nullopt;
    return sale;
}

void OffScreen::show() {
    screen->show();
    rebuildRows();
}

void OffScreen::onFrame() {
    if (!screen->isActive())
        return;
    // Taken before renew(), so a fresh seven-day sale has at least seven full days left in its
    // first text.
    const DateTime nowTime = DateTime::now();
    if (finalTime <= nowTime)
        renew();
    const TimeSpan resultTime = finalTime - nowTime;
    text->text = fmt::format("{}: {} {}", TextLang::get("sale"), resultTime.days(), TextLang::get("sale_days"));
}

void OffScreen::renew() {
    OffItens = RemoteConfig::getString("sale", defaultSale);
    // Read first, so that the sale lasts as long as the definition that it is given says.
    rebuildRows();
    finalTime = DateTime::now() + TimeSpan::fromDays(days);
    Brakkenholt::Notifications::Notify(2, TextLang::get("sale"), TextLang::get("sale_desc"));
}

void OffScreen::rebuildRows() {
    const Sale sale = parseOrDefault(OffItens);
    days = sale.days;
    // The list is emptied as it is walked, so it keeps no reference to a destroyed row.
    for (Node* row : std::exchange(offimage, {}))
        row->destroyNow();
    for (std::size_t i = 0; i < std::min(sale.itemName.size(), sale.offPercent.size()); ++i) {
        OffItem& row = cloneOf(*offImageBase, *content);
        row.node().name = sale.itemName[i];
        row.Off(sale.itemName[i], sale.offPercent[i]);
        offimage.emplace_back(&row.node());
    }
}
