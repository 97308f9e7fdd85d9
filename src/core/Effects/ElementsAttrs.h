#pragma once

#include "core/Effects/EffectType.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

#include <vector>

struct ElementOrder {
    Element strong = Element::None;
    Element weak = Element::None;
};
BOOST_DESCRIBE_STRUCT(ElementOrder, (), (strong, weak))

struct ElementAttrs {
    Element element = Element::None;
    SpriteRef sprite;
};
BOOST_DESCRIBE_STRUCT(ElementAttrs, (), (element, sprite))

/// The elements' badges, and which element beats which.
class ElementsAttrs : public Component {
public:
    static inline Ref<ElementsAttrs> instance;

    std::vector<ElementOrder> elementsOrder;
    std::vector<ElementAttrs> elements;

    /// Throws std::out_of_range for an element that is not listed.
    const ElementAttrs& get(Element e) const;
    /// The element that `e` beats, or None. Of two pairs the later holds.
    Element elementWeak(Element e) const;

    void onCheck(ContentCheck& check) const override;

private:
    void onCreate() override { instance = this; }
};
BOOST_DESCRIBE_STRUCT(ElementsAttrs, (Component), (elementsOrder, elements))
