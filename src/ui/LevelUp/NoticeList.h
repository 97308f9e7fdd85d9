#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

/// The toasts at the screen's edge that tell of gains.
class NoticeList : public Component {
public:
    static inline Ref<NoticeList> instance;

    static void notice(SpriteRef /*sprite*/, int /*quantity*/, bool /*disableDynamic*/) {}
    /// Shows the item with its current count.
    static void noticeItem(std::string_view /*name*/) {}

private:
    void onCreate() override { instance = this; }
};
BOOST_DESCRIBE_STRUCT(NoticeList, (Component), ())
