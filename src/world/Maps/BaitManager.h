#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <string>

class AudioSource;
class BaitValues;
class PotionCounter;

/// The baits and potions that are in use, one of each group at most. None of it is saved.
class BaitManager : public Component {
public:
    static inline Ref<BaitManager> b;

    Ref<PotionCounter> counterBase;  ///< The hidden template.
    Ref<Node> view;                  ///< The parent of its copies.
    Ref<AudioSource> sound;

    /// False for an item that is neither, or that would do nothing now.
    static bool canUse(const std::string& name);
    /// Taking the item from the player is the caller's business.
    static void use(const std::string& name);
    /// Null when none of that group is.
    static const BaitValues* inUse(int group);

private:
    static constexpr int groupCount = 10;

    void onCreate() override { b = this; }

    std::array<Ref<PotionCounter>, groupCount> useGroup;
};
BOOST_DESCRIBE_STRUCT(BaitManager, (Component), (counterBase, view, sound))
