#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;

/// A rank's shield with the level on it.
class PvPRankView : public Component {
public:
    Ref<Image> image;
    Ref<Text> levelText;

    /// Shows nothing for a rank that does not exist.
    void build(int rank, int level);
    void build(int points);
};
BOOST_DESCRIBE_STRUCT(PvPRankView, (Component), (image, levelText))
