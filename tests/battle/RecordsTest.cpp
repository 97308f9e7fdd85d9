/*
 * Pins the saved bytes of combatants, actions and whole replays against hand-written hex, and
 * checks which input the readers refuse. The hex constants and the structs from hero() and
 * poisonBite() hold the same values, so writing and reading can be checked separately.
 * replayBytes() nests both records in a replay, which the second test then cuts short or damages.
 */
#include "battle/Records/BattleReplay.h"

#include <gmock/gmock.h>

namespace {

std::string bytes(std::string_view hex) {
    std::string digits(hex), result;
    std::erase(digits, ' ');
    for (std::size_t at = 0; at < digits.size(); at += 2)
        result += static_cast<char>(std::stoi(digits.substr(at, 2), nullptr, 16));
    return result;
}

// Element, three ints, bar speed, isMonster, three names, skin, rnd, level, points, k.
const std::string heroBytes = bytes("03000000 33000000 02000000 01000000 0000803f 00  00 00 035a6fc3"
                                    "05000000 0000003f 07000000 2c010000 0000803e");
// Pass, isSelf, mana, name, damage, kind, stroke, power, the effect's six values, its name.
const std::string actionBytes = bytes("00 01 04000000 0141 f6ffffff 01000000 06000000 02000000"
                                      "08000000 00000041 00004040 0000003f 03000000 09000000 026678");

BattleEntityInfo hero() {
    BattleEntityInfo info;
    info.e = Element::Fire;
    info.maxHP = 51;
    info.maxMP = 2;
    info.mp = 1;
    info.barSpeedFactor = 1;
    // The name ends in a lone lead byte, which is not valid UTF-8, so the text has to pass through
    // as raw bytes behind its length of 3.
    info.playerName = "Zo\xc3";
    info.playerSkin = 5;
    info.rnd = 0.5f;
    info.level = 7;
    info.points = 300;
    info.k = 0.25f;
    info.maxBlock = info.dmgFactor = 20;
    return info;
}

BattleAction poisonBite() {
    return {
        .isSelf = true,
        .mp = 4,
        .selfName = "A",
        .damage = -10,
        .type = HitKind::Critical,
        .strokeAnim = StrokeAnimType::Bite,
        .power = 2,
        .effect = {.e = EffectType::Poison, .damage = 8, .poisonDamage = 3, .power = 0.5f, .turns = 3, .cooldown = 9},
        .effectName = "fx"};
}

std::string replayBytes(std::string_view version, std::string_view tail) {
    // Each record follows its own length: 0x2f is the 47 bytes of heroBytes, and 0x33 below is the
    // 51 of actionBytes. Before that come the action count, 1, and its time, 1.5f.
    const std::string combatant = bytes("2f000000") + heroBytes;
    return bytes(version) + combatant + combatant + bytes("01000000 0000c03f 33000000") + actionBytes + bytes(tail);
}

TEST(BattleRecords, KeepTheirBytes) {
    EXPECT_EQ(hero().serialize(), heroBytes);
    const auto combatant = BattleEntityInfo::deserialize(heroBytes).value();
    EXPECT_EQ(combatant.serialize(), heroBytes);
    EXPECT_EQ(combatant.specialName, "");
    EXPECT_EQ(combatant.dmgFactor, 1);
    EXPECT_EQ(combatant.maxBlock, 0);

    BattleAction lasting = poisonBite();
    lasting.effect.effectTime = lasting.processedEffectDamage = 5;
    EXPECT_EQ(lasting.serialize(), actionBytes);
    EXPECT_EQ(BattleAction::deserialize(actionBytes), poisonBite());

    BattleReplay replay;
    replay.player = replay.monster = hero();
    replay.actions = {{1.5f, poisonBite()}};
    replay.startTurn = 1;
    replay.winner = 2;
    const std::string whole = replayBytes("02000000", "01000000 02000000");
    EXPECT_EQ(replay.serialize(), whole);
    EXPECT_EQ(BattleReplay::deserialize(whole + "more").value().serialize(), whole);

    // Version 1 ends after the start turn, so the winner falls back to 0. The duration is the time
    // of the only action.
    const auto old = BattleReplay::deserialize(replayBytes("01000000", "01000000")).value();
    EXPECT_EQ(std::tuple(old.v, old.winner, old.getDuration()), std::tuple(1, 0, 1.5f));
}

TEST(BattleRecords, RefuseWhatIsCutShortOrOutOfRange) {
    const std::string whole = replayBytes("02000000", "01000000 02000000");
    // Even the cut that leaves a complete version 1 layout fails, because the version at the front
    // says 2.
    for (std::size_t length = 0; length < whole.size(); ++length)
        EXPECT_FALSE(BattleReplay::deserialize(whole.substr(0, length))) << length;

    const std::size_t hero = whole.find(heroBytes), action = whole.find(actionBytes);
    // Each value is as long as the one it replaces, so the lengths stay right and only the value
    // is at fault. 0000c07f is NaN, 0000807f and 000080ff are plus and minus infinity, and
    // ffffff7f is the largest int.
    const std::tuple<const char*, std::size_t, const char*> faults[] = {
        {"element", hero, "0a000000"},         {"bar speed", hero + 16, "0000c07f"},
        {"count", action - 12, "ffffff7f"},    {"time", action - 8, "0000807f"},
        {"hit kind", action + 12, "08000000"}, {"stroke", action + 16, "ffffffff"},
        {"effect", action + 24, "18000000"},   {"damage over time", action + 32, "000080ff"},
    };
    for (const auto& [what, offset, value] : faults)
        EXPECT_FALSE(BattleReplay::deserialize(std::string(whole).replace(offset, 4, bytes(value)))) << what;
}

}  // namespace
