#pragma once

#include "engine/scene/Node.h"
#include "support/DateTime.h"

class OffItem;
class Text;

/// A sale as the operator writes it: "7; item=Castle3, off=0.5; item=BaitRare, off=0.25".
struct Sale {
    int days = 0;
    // The first name takes the first discount, and so on. Whatever is left over is not on sale.
    std::vector<std::string> itemName;
    std::vector<float> offPercent;

    /// None unless it lasts a day or more, and every discount lies from 0 to below 1.
    static std::optional<Sale> parse(std::string_view definition);
};

/// The sale. It begins afresh whenever it is looked at and has no time left, as after every launch.
class OffScreen : public Component {
public:
    static inline Ref<OffScreen> instance;

    Ref<Node> screen;
    Ref<Node> content;
    Ref<Text> text;
    std::string OffItens;  ///< The definition, until the remote one replaces it.
    Ref<OffItem> offImageBase;

    void show();
    void hide() { screen->hide(); }

private:
    void onCreate() override { instance = this; }
    void onFrame() override;

    void renew();
    void rebuildRows();

    int days = 0;
    DateTime finalTime;
    std::vector<Ref<Node>> offimage;
};
BOOST_DESCRIBE_STRUCT(OffScreen, (Component), (screen, content, text, OffItens, offImageBase, show, hide))

/// A poster that buttons show and hide.
class Promotion : public Component {
public:
    static inline Ref<Promotion> instance;

    Ref<Node> promotionScreen;

    void show() { promotionScreen->show(); }
    void hide() { promotionScreen->hide(); }

private:
    void onCreate() override { instance = this; }
};
BOOST_DESCRIBE_STRUCT(Promotion, (Component), (promotionScreen, show, hide))
