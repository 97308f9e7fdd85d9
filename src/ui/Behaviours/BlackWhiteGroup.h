#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

class Graphic;

/// Greys out the images and texts on its node and below it, hidden ones included, to show that they are locked.
class BlackWhiteGroup : public Component {
public:
    Material mat{.borderColor = {}, .grey = 1};
    std::optional<Material> fontMat;  ///< For texts, if not `mat`.
    Ref<Node> infoBtn1;               ///< Optional. While grey, `infoBtn2` stands in for it, in full colour.
    Ref<Node> infoBtn2;

    void set();
    void reset();
    void setGrey(bool grey) { grey ? set() : reset(); }

private:
    struct Backup {
        Ref<Graphic> graphic;
        Material material;
    };

    void swapInfoButtons(bool grey) const;

    std::vector<Backup> backups;
};
BOOST_DESCRIBE_STRUCT(BlackWhiteGroup, (Component), (mat, fontMat, infoBtn1, infoBtn2, set, reset))

/// Keeps its node's graphic in colour inside a BlackWhiteGroup.
class IgnoreBlackWhite : public Component {};
BOOST_DESCRIBE_STRUCT(IgnoreBlackWhite, (Component), ())

/// Colours all the shown images and texts on its node and below it together.
class ColorGroup : public Component {
public:
    void setColor(Color color);
};
BOOST_DESCRIBE_STRUCT(ColorGroup, (Component), (setColor))
