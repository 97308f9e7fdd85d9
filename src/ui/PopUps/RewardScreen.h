#pragma once

#include "support/Color.h"
#include "ui/PopUps/QueuedPopUp.h"

class Text;
struct MissionRewardAttr;

namespace Brakkenholt {
class Reward;
}

/// Shows what was earned or lost. Granting it is the caller's business.
class RewardScreen : public QueuedPopUp {
public:
    static inline Ref<RewardScreen> instance;

    Ref<Text> text;
    Ref<Brakkenholt::Reward> reward;

    static void show(const MissionRewardAttr& reward, Callback action = {});
    /// Unless `textColor` reads as "#rrggbb", the text has the label's own colour.
    static void show(const MissionRewardAttr& reward, const std::string& text, std::string_view textColor = {},
                     Callback action = {});
    void hide() { close(); }

private:
    int runOrder() const override { return -100; }
    void onCreate() override;

    Color startColor;
};
BOOST_DESCRIBE_STRUCT(RewardScreen, (QueuedPopUp), (text, reward, hide))
