/*
 * Fills one row from a battle's summary and keeps the summary's replay callback, which `press`
 * runs later. Without a summary that callback is empty, so a press does nothing.
 */
#include "ui/Item/BattleRecordItem.h"

#include "engine/widgets/Text.h"

#include <fmt/core.h>

namespace {

std::string formatDuration(float seconds) {
    const int whole = std::max(floorToInt(seconds), 0);
    return fmt::format("{}:{}", whole / 60, whole % 60);
}

}  // namespace

void BattleRecordItem::build(const std::optional<RecordSummary>& summary, DateTime date) {
    const RecordSummary shown = summary.value_or(RecordSummary{});
    player_A->text = Text::escape(shown.playerA);
    player_B->text = Text::escape(shown.playerB);
    // Any other winner, such as the 0 of an absent summary, leaves both names in the colour they
    // already have.
    if (shown.winner == 1 || shown.winner == 2)
        (shown.winner == 1 ? player_A : player_B)->color = winColor;
    durationText->text = summary ? formatDuration(shown.seconds) : "";
    dateText->text = date.toText();
    replay = shown.replay;
}

void BattleRecordItem::press() {
    if (replay)
        replay();
}
