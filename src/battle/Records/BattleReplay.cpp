/*
 * Records a battle as a list of timed actions, plays it back against the same real-time clock, and
 * stores it as nested blocks. StartRecord has to come before addAction, and StartReplay before
 * getActual, since both measure time from the start that those set. Reading and recording add
 * actions through one helper.
 */
#include "battle/Records/BattleReplay.h"

#include "battle/Records/RecordFields.h"
#include "engine/scene/Stage.h"
#include "support/Log.h"

namespace {

// The inner deserialize has already turned its own error into none. Throwing again makes one bad
// record fail the whole replay.
template <class Record>
Record readInner(BinaryReader& reader) {
    if (auto record = Record::deserialize(reader.readBlock()))
        return *std::move(record);
    throw BinaryError("a record inside a replay is faulty");
}

void append(BattleReplay& replay, float time, BattleAction action) {
    Log::info("{}, {}", time, action.effectName);
    replay.actions.push_back({time, std::move(action)});
}

BattleReplay readReplay(BinaryReader& reader) {
    BattleReplay replay;
    replay.v = reader.readInt();
    replay.player = readInner<BattleEntityInfo>(reader);
    replay.monster = readInner<BattleEntityInfo>(reader);
    for (int left = reader.readCount(); left > 0; --left) {
        const float time = readFinite(reader);
        append(replay, time, readInner<BattleAction>(reader));
    }
    replay.startTurn = reader.readInt();
    // Version 1 ends before the winner, which then stays 0. Any number above 1 is read in the
    // layout of version 2.
    if (replay.v > 1)
        replay.winner = reader.readInt();
    return replay;
}

}  // namespace

// The starting turn and the winner are left as they were, so the caller sets them.
void BattleReplay::StartRecord(const BattleEntityInfo& recorder, const BattleEntityInfo& opponent) {
    startTime = stage().time.unscaledNow;
    player = recorder;
    monster = opponent;
    actions.clear();
}

void BattleReplay::addAction(const BattleAction& action) {
    append(*this, elapsed(), action);
}

void BattleReplay::StartReplay() {
    startTime = stage().time.unscaledNow;
    replayAction = 0;
}

// The end is tested first, which keeps the index in range. An action recorded at 3 seconds comes
// out on the first call after 3 seconds, and overdue ones follow in list order, one per call.
std::optional<BattleAction> BattleReplay::getActual() {
    if (isEnd() || actions[replayAction].time >= elapsed())
        return std::nullopt;
    return actions[replayAction++].action;
}

// The difference is taken in double and only then narrowed, so a long-running clock does not cost
// it its fractions.
float BattleReplay::elapsed() const {
    return static_cast<float>(stage().time.unscaledNow - startTime);
}

std::string BattleReplay::serialize() const {
    BinaryWriter writer;
    // This is the current version, not `v`: a replay read as version 1 is written as version 2,
    // with its winner unknown.
    writer.writeInt(version);
    writer.writeBlock(player.serialize());
    writer.writeBlock(monster.serialize());
    writer.writeCount(actions.size());
    for (const auto& [time, action] : actions) {
        writer.writeFloat(time);
        writer.writeBlock(action.serialize());
    }
    writer.writeInt(startTurn);
    writer.writeInt(winner);
    return writer.bytes();
}

std::optional<BattleReplay> BattleReplay::deserialize(std::string_view bytes) {
    return readRecord(bytes, readReplay);
}
