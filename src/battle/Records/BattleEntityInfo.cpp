/*
 * Turns a combatant into bytes and back. The reader takes fields purely by position, so
 * readCombatant and serialize must list the same ones in the same order. The current hit points
 * are not among them, so a combatant that was read has 0 until refill runs.
 */
#include "battle/Records/BattleEntityInfo.h"

#include "battle/Records/RecordFields.h"

namespace {

BattleEntityInfo readCombatant(BinaryReader& reader) {
    BattleEntityInfo info;
    info.e = readEnum<Element>(reader);
    info.maxHP = reader.readInt();
    info.maxMP = reader.readInt();
    info.mp = reader.readInt();
    // NaN or infinity throws here, and readRecord then gives up the whole combatant.
    info.barSpeedFactor = readFinite(reader);
    info.isMonster = reader.readBool();
    info.monsterName = reader.readString();
    info.specialName = reader.readString();
    info.playerName = reader.readString();
    info.playerSkin = reader.readInt();
    info.rnd = readFinite(reader);
    info.level = reader.readInt();
    info.points = reader.readInt();
    info.k = readFinite(reader);
    return info;
}

}  // namespace

void BattleEntityInfo::refill() {
    hp = maxHP;
    mp = maxMP;
}

std::string BattleEntityInfo::serialize() const {
    BinaryWriter writer;
    writeEnum(writer, e);
    writer.writeInt(maxHP);
    writer.writeInt(maxMP);
    writer.writeInt(mp);
    writer.writeFloat(barSpeedFactor);
    writer.writeBool(isMonster);
    writer.writeString(monsterName);
    // A missing name goes out as an empty one and comes back present but empty. isSpecial is false
    // for both.
    writer.writeString(specialName.value_or(""));
    writer.writeString(playerName);
    writer.writeInt(playerSkin);
    writer.writeFloat(rnd);
    writer.writeInt(level);
    writer.writeInt(points);
    writer.writeFloat(k);
    return writer.bytes();
}

std::optional<BattleEntityInfo> BattleEntityInfo::deserialize(std::string_view bytes) {
    return readRecord(bytes, readCombatant);
}
