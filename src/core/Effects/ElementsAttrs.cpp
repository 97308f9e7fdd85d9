/*
 * Finds an element's badge and the element that it beats by searching two lists, and checks that
 * the badges are complete.
 */
#include "core/Effects/ElementsAttrs.h"

#include "core/Values/CatalogueChecks.h"
#include "support/Enums.h"

const ElementAttrs& ElementsAttrs::get(Element e) const {
    const auto match = std::ranges::find(elements, e, &ElementAttrs::element);
    if (match == elements.end())
        throwUnknownEntry(typeid(Element), enumName(e));
    return *match;
}

Element ElementsAttrs::elementWeak(Element e) const {
    const auto pair = std::ranges::find(elementsOrder.rbegin(), elementsOrder.rend(), e, &ElementOrder::strong);
    return pair == elementsOrder.rend() ? Element::None : pair->weak;
}

void ElementsAttrs::onCheck(ContentCheck& check) const {
    // The count is tested first because get throws for an element that is not listed, which would
    // end the check instead of reporting it.
    for (const Element element : enumValues<Element>())
        check.require(std::ranges::count(elements, element, &ElementAttrs::element) == 1 && get(element).sprite,
                      fmt::format("{} must be listed once, with a sprite", enumName(element)));
}
