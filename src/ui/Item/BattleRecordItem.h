#pragma once

#include "engine/scene/Component.h"
#include "support/Color.h"
#include "support/DateTime.h"

class Text;

/// What a row tells of a battle, and how to watch it again.
struct RecordSummary {
    std::string playerA;
    std::string playerB;
    int winner = 0;  ///< 1 for A, 2 for B.
    float seconds = 0;
    std::function<void()> replay;
};

/// One row of the list of battle records.
class BattleRecordItem : public Component {
public:
    Ref<Text> player_A;
    Ref<Text> player_B;
    Ref<Text> durationText;
    Ref<Text> dateText;
    Color winColor;

    /// Once, on a fresh clone. A record that cannot be read has no summary: it shows its date alone, and does nothing.
    void build(const std::optional<RecordSummary>& summary, DateTime date);
    void press();

private:
    std::function<void()> replay;
};
BOOST_DESCRIBE_STRUCT(BattleRecordItem, (Component), (player_A, player_B, durationText, dateText, winColor, press))
