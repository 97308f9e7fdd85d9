#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

class Image;
class MonsterValues;
class Text;

/// A monster's portrait and particulars. All but the picture and the name are optional.
class MonsterView : public Component {
public:
    Ref<Text> nameText;
    Ref<Image> spriteImage;
    Ref<Text> sizeText;
    Ref<Image> layout;  ///< The frame, which tells the rarity.
    Ref<Node> dayImage;
    Ref<Node> nightImage;
    Ref<Image> elementImage;
    SpriteRef unknowLayout;  ///< The frame of a monster not yet discovered.

    /// As the collection knows it.
    void Build(std::string_view name);
    /// As it stands in front of the player.
    void BuildBattle(std::string_view name, const std::string& specialName, float size);

    /// Cut after the first decimal: 2.57 gives "2.5m".
    static std::string formatSize(float metres);

private:
    void show(const MonsterValues& monster, bool known, bool showsHours);
};
BOOST_DESCRIBE_STRUCT(MonsterView, (Component),
                      (nameText, spriteImage, sizeText, layout, dayImage, nightImage, elementImage, unknowLayout))
