#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "support/Color.h"

#include <vector>

class Button;
class Image;
class Text;
struct MissionRewardAttr;

namespace Brakkenholt {
class Reward;
}

enum class ClaimState { LOST, READY, LOCKED, CLAIMED };

/// One day of the calendar. It colours the Image on its own node.
class DailyRewardItem : public Component {
public:
    Ref<Text> dayText;
    Ref<Brakkenholt::Reward> reward;
    // Ordinary days take the first two in turn. The third is for good days, and the fourth for the best.
    Color color1, color2, color3, color4;
    Ref<Image> statusImage;
    std::vector<SpriteRef> statusSprites;  ///< Locked, claimed and lost.
    Ref<Button> takeButton;

    ClaimState currentClaimState = ClaimState::LOCKED;

    /// `i` counts from 0.
    void build(int i, const MissionRewardAttr& prize);
    void setClaimState(ClaimState state);
    void take();

private:
    Color colorAt(int position) const;
};
BOOST_DESCRIBE_STRUCT(DailyRewardItem, (Component),
                      (dayText, reward, color1, color2, color3, color4, statusImage, statusSprites, takeButton, take))
