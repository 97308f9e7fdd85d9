/*
 * Turns a battle action into bytes and back. The two directions mirror each other field by field,
 * with no names or tags written here, so order and types must match exactly. A new field has to go
 * into both at the same place.
 */
#include "battle/Records/BattleAction.h"

#include "battle/Records/RecordFields.h"

namespace {

BattleAction readAction(BinaryReader& reader) {
    BattleAction action;
    action.pass = reader.readBool();
    action.isSelf = reader.readBool();
    action.mp = reader.readInt();
    action.selfName = reader.readString();
    action.damage = reader.readInt();
    action.type = readEnum<HitKind>(reader);
    action.strokeAnim = readEnum<StrokeAnimType>(reader);
    action.power = reader.readInt();
    // Only these six parts of the effect are stored; anything else in it keeps its default after
    // reading.
    action.effect.e = readEnum<EffectType>(reader);
    action.effect.damage = readFinite(reader);
    action.effect.poisonDamage = readFinite(reader);
    action.effect.power = readFinite(reader);
    action.effect.turns = reader.readInt();
    action.effect.cooldown = reader.readInt();
    action.effectName = reader.readString();
    return action;
}

}  // namespace

std::string BattleAction::serialize() const {
    BinaryWriter writer;
    writer.writeBool(pass);
    writer.writeBool(isSelf);
    writer.writeInt(mp);
    writer.writeString(selfName);
    writer.writeInt(damage);
    writeEnum(writer, type);
    writeEnum(writer, strokeAnim);
    writer.writeInt(power);
    writeEnum(writer, effect.e);
    // The effect's amounts are written as floats, while the action's own damage and power are
    // integers.
    writer.writeFloat(effect.damage);
    writer.writeFloat(effect.poisonDamage);
    writer.writeFloat(effect.power);
    writer.writeInt(effect.turns);
    writer.writeInt(effect.cooldown);
    writer.writeString(effectName);
    return writer.bytes();
}

// The result is optional, so callers must check it before using the action.
std::optional<BattleAction> BattleAction::deserialize(std::string_view bytes) {
    return readRecord(bytes, readAction);
}
