#pragma once

#include "commerce/StarterPack/BundleView.h"

/// A bundle's tile in the shop.
class StarterPackItemView : public BundleView {
public:
    void press();
    /// Shows the tile exactly while its bundle's clock runs.
    void updateVisibility();

private:
    void onEnable() override;
    void onStart() override;
};
BOOST_DESCRIBE_STRUCT(StarterPackItemView, (BundleView), (press))

/// Switches the tiles, since a hidden one cannot bring itself back.
class StarterPackItems : public Component {
public:
    static inline Ref<StarterPackItems> instance;

    std::vector<Ref<StarterPackItemView>> items;

private:
    void onCreate() override { instance = this; }
    void onFrame() override;
};
BOOST_DESCRIBE_STRUCT(StarterPackItems, (Component), ())
