#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

class Image;
class Text;

/// One toast. It plays its animator's End after `fadeDelay` seconds of game time, and then destroys itself.
class NoticeItem : public Component {
public:
    Ref<Image> image;
    Ref<Text> quantity;
    float fadeDelay = 2.5f;

    void build(SpriteRef sprite, int count);

private:
    void onStart() override { start(live()); }
    Routine live();
};
BOOST_DESCRIBE_STRUCT(NoticeItem, (Component), (image, quantity, fadeDelay))

/// The toasts at the screen's edge that tell of gains. It notices caught monsters by itself.
class NoticeList : public Component {
public:
    static inline Ref<NoticeList> instance;

    Ref<NoticeItem> noticeBase;  ///< The hidden template, and this node's first child.
    int maxChilds = 4;           ///< One more toast than this pushes out the oldest.

    static void notice(SpriteRef sprite, int quantity);
    /// Shows the item with its current count.
    static void noticeItem(std::string_view name);

private:
    void onCreate() override { instance = this; }
    void onStart() override;
    void onFrame() override;

    std::vector<int> lastQuantity;  ///< By the monsters' places in the catalogue.
    unsigned frames = 0;
};
BOOST_DESCRIBE_STRUCT(NoticeList, (Component), (noticeBase, maxChilds))
