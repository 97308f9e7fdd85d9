#pragma once

#include "engine/scene/Component.h"

class Image;

/// A progress bar. Its picture is uncovered, never squeezed.
class BarView : public Component {
public:
    /// Fills its parent, has a Mask, and holds the two images. A horizontal bar with only a `fill` needs none.
    Ref<Node> mask;
    Ref<Image> fill;
    Ref<Image> limitIndicator;  ///< Optional: a layer of marks over the whole length.
    bool isVertical = false;

    /// Shows that fraction, from the left or the bottom. One that is not a number counts as 0.
    void Build(float factor);

    void onCheck(ContentCheck& check) const override;
};
BOOST_DESCRIBE_STRUCT(BarView, (Component), (mask, fill, limitIndicator, isVertical))
