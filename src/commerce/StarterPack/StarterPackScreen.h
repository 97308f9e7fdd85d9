#pragma once

#include "commerce/StarterPack/BundleView.h"

/// The pop-up that offers a bundle when the player reaches certain ranks. It is not queued: it waits behind the
/// celebration of that rank.
class StarterPackScreen : public BundleView {
public:
    static inline Ref<StarterPackScreen> instance;

    Ref<Node> screen;
    Ref<Text> weaponDay;
    Ref<Text> weaponNight;
    Ref<Text> noThanksText;

    /// Starts that bundle's clock and ends the other offers. Does nothing for one that is unknown or has run out.
    void show(const std::string& bundleId);
    void buy();
    void hide() { screen->hide(); }

private:
    void onCreate() override { instance = this; }
};
BOOST_DESCRIBE_STRUCT(StarterPackScreen, (BundleView), (screen, weaponDay, weaponNight, noThanksText, buy, hide))
