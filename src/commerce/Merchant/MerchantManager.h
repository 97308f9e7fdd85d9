#pragma once

#include "commerce/Merchant/VideoLadder.h"

class MerchantStageItem;
class TileObject;

/// The travelling merchant's ladder. He turns up in an area unless he is cooling down, with new wares every time.
class MerchantManager : public VideoLadder {
public:
    static inline Ref<MerchantManager> instance;

    Ref<TileObject> tileBase;  ///< The template of his figure on the map.

    MerchantManager() : VideoLadder("merchant") {}

    /// Chooses new wares.
    void forceUpdate();

private:
    void onCreate() override { instance = this; }
    void onTopReached() override;
    void onCooldownBegun() override;
};
BOOST_DESCRIBE_STRUCT(MerchantManager, (VideoLadder), (tileBase))

class MerchantScreen : public VideoLadderScreen {
public:
    static inline Ref<MerchantScreen> instance;

    Ref<MerchantStageItem> baseItem;

private:
    void onCreate() override { instance = this; }
    VideoLadder& ladder() const override { return *MerchantManager::instance; }
    void buildRungs() override;
};
BOOST_DESCRIBE_STRUCT(MerchantScreen, (VideoLadderScreen), (baseItem))

/// The merchant's figure on the map.
class Merchant : public Component {
public:
    void OnClick() { MerchantScreen::instance->show(); }
};
BOOST_DESCRIBE_STRUCT(Merchant, (Component), (OnClick))
