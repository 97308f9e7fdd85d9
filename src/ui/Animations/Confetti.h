#pragma once

#include "engine/scene/Component.h"
#include "support/Color.h"
#include "support/Math.h"

#include <vector>

class Image;

/// Throws scraps of paper up from its node, which flutter down and fade. Real time, and it draws on no chance.
class Confetti : public Component {
public:
    Ref<Image> piece;  ///< The hidden template.
    std::vector<Color> colors;
    int count = 40;
    float speed = 1400;   ///< Of the fastest piece, in units a second.
    float direction = 0;  ///< Degrees anticlockwise from straight up.
    float spread = 70;    ///< Degrees.
    float duration = 2.6f;

    /// Starts over if the last burst is still in the air.
    void burst();

    void onCheck(ContentCheck& check) const override;

private:
    void onFrame() override;
    void onDisable() override { clear(); }

    void pose(Image& scrap, int index) const;
    void clear();

    std::vector<Ref<Image>> scraps;
    float age = 0;
};
BOOST_DESCRIBE_STRUCT(Confetti, (Component), (piece, colors, count, speed, direction, spread, duration, burst))
