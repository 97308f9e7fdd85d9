#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Node.h"

class Image;
class Text;

/// How the game's own store shows one product.
struct StoreListing {
    std::string id;
    std::string title;  ///< The key of an interface text.
    SpriteRef picture;
    int cents = 0;
    int gems = 0;
    int coins = 0;

    /// "$1.99" in English, and "1,99 $" in the other languages.
    std::string price() const;
};
BOOST_DESCRIBE_STRUCT(StoreListing, (), (id, title, picture, cents, gems, coins))

/// Asks the player to confirm a purchase, and says that it costs nothing. It lies over whatever scene is shown.
class PurchaseSheet : public Component {
public:
    using Answer = std::function<void(bool isConfirmed)>;

    std::vector<StoreListing> listings;  ///< All that the store sells.
    Ref<Text> titleText;
    Ref<Image> picture;
    Ref<Text> priceText;
    Ref<Text> gemsText;  ///< Its parent is hidden for a product without any; likewise the next.
    Ref<Text> coinsText;

    /// Null for a product that is not listed.
    const StoreListing* listingOf(std::string_view productId) const;

    void ask(const StoreListing& listing, Answer answer);
    void confirm() { close(true); }
    void cancel() { close(false); }

    void onCheck(ContentCheck& check) const override;

private:
    void onFrame() override;
    void close(bool isConfirmed);

    Answer answer;
};
BOOST_DESCRIBE_STRUCT(PurchaseSheet, (Component),
                      (listings, titleText, picture, priceText, gemsText, coinsText, confirm, cancel))
