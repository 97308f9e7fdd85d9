#pragma once

#include "ui/Shop/GemRow.h"

class ItemValues;
class Text;

/// Sells the right to choose one's element again.
class ResetElementItem : public GemRow {
public:
    void buy();
};
BOOST_DESCRIBE_STRUCT(ResetElementItem, (GemRow), (buy))

/// Sells the item that gives all spell points back, and uses it.
class ResetSkillItem : public GemRow {
public:
    std::string itemName;
    Ref<Node> useButton;
    Ref<Node> quantityView;  ///< Its first text takes the number owned.

    void buy();
    void use();
    void setQuantity();

private:
    void onEnable() override;

    Ref<ItemValues> m_referenceItemValues;
};
BOOST_DESCRIBE_STRUCT(ResetSkillItem, (GemRow), (itemName, useButton, quantityView, buy, use))

/// Sells spell points, and shows those that are still to be spent.
class SkillPointsItem : public GemRow {
public:
    int points = 1;
    Ref<Text> pointsText;
    Ref<Node> quantityView;
    Ref<Text> quantityText;

    void trade();

private:
    void onEnable() override;
    void onFrame() override;

    int lastPoints = -1;
};
BOOST_DESCRIBE_STRUCT(SkillPointsItem, (GemRow), (points, pointsText, quantityView, quantityText, trade))
