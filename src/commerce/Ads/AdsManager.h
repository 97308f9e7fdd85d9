#pragma once

#include "engine/scene/Component.h"

enum class AdType { Interstitial, RewardedVideo };

/// The game's way to ads.
class AdsManager : public Component {
public:
    static void Show(AdType /*type*/, std::function<void(bool watched)> /*answer*/ = {}) {}
};
