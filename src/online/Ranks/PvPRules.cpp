/*
 * Parses the operator's rules from text and applies them, turning rank points into a place on the
 * ladder and a battle's end into points and coins. The text is read at the first request and the
 * parsed result is reused while it is held. getMaxRankPoints and calcPvPRank walk the ranks from
 * the bottom with the same level sizes, so they agree on where the top lies.
 */
#include "online/Ranks/PvPRules.h"

#include "battle/Hunting/BattleInfo.h"
#include "core/Services/RemoteConfig.h"
#include "online/Account/MultiplayerSocial.h"
#include "support/Log.h"
#include "support/Math.h"
#include "support/Strings.h"

namespace {

template <class Number>
void read(Number& field, std::string_view text) {
    field = parseNumber<Number>(trimmed(text)).value_or(0);
}

// Clears first, so that the four default zeros do not stay in front of the configured values.
void read(std::vector<int>& field, std::string_view text) {
    field.clear();
    for (const std::string_view piece : split(text, ','))
        read(field.emplace_back(), piece);
}

}  // namespace

PvPConfig PvPConfig::parse(std::string_view text) {
    PvPConfig config;
    for (const std::string_view item : split(text, ';')) {
        const std::vector<std::string_view> sides = split(item, '=');
        // A blank value keeps the field's default. For pointsPerLevel that is four zeros, not an
        // empty list, which getRankPointsPerLevel could not index.
        if (sides.size() < 2 || trimmed(sides[1]).empty())
            continue;
        // The key is lowered, so the names given to `take` must be lower case to match. Of a
        // repeated key the last value wins.
        const std::string key = lowerCased(trimmed(sides[0]));
        const auto take = [&](std::string_view name, auto& field) {
            if (key == name)
                read(field, sides[1]);
        };
        take("ranklevels", config.rankLevels);
        take("winpointsfactor", config.winPointsFactor);
        take("wincoinsfactor", config.winCoinsFactor);
        take("losefactor", config.loseFactor);
        take("minpvplevel", config.minPvPLevel);
        take("levelfilter", config.levelFilter);
        take("mininvadeinterval", config.minInvadeInterval);
        take("pointsperlevel", config.pointsPerLevel);
    }
    return config;
}

int PvPConfig::getRankPointsPerLevel(int rank) const {
    return pointsPerLevel[std::clamp(rank, 0, static_cast<int>(pointsPerLevel.size()) - 1)];
}

// Sums in double because the int products could overflow. Four ranks of 3 levels at 150 points
// make 1800.
int PvPConfig::getMaxRankPoints(int rankCount) const {
    double total = 0;
    for (int rank = 0; rank < rankCount; ++rank)
        total += static_cast<double>(getRankPointsPerLevel(rank)) * rankLevels;
    return std::max(truncateToInt(total), 0);
}

// Takes whole ranks off the points until the rest fits into one. With 3 levels of 150, 700 points
// lose 450 for rank 0, and the remaining 250 give rank 1, level 1, 100 points.
PvPPlace PvPConfig::calcPvPRank(int points, int rankCount) const {
    points = std::max(points, 0);
    for (int rank = 0; rank < rankCount; ++rank) {
        const int perLevel = getRankPointsPerLevel(rank);
        // A rank without a size is passed over, which also keeps the divisions below from dividing
        // by zero.
        if (perLevel <= 0 || rankLevels <= 0)
            continue;
        if (points / perLevel < rankLevels)
            return {rank, points / perLevel, points % perLevel};
        // Cannot overflow: the failed test above means that this product is at most `points`.
        points -= perLevel * rankLevels;
    }
    return {rankCount - 1, rankLevels - 1, getRankPointsPerLevel(rankCount - 1)};
}

PvPPlace PvPConfig::levelAbove(PvPPlace place) const {
    return place.level + 1 < rankLevels ? PvPPlace{place.rank, place.level + 1} : PvPPlace{place.rank + 1, 0};
}

PvPPlace PvPConfig::levelBelow(PvPPlace place) const {
    return place.level > 0 ? PvPPlace{place.rank, place.level - 1} : PvPPlace{place.rank - 1, rankLevels - 1};
}

PvPScore PvPConfig::score(int exitCode, int ownPoints, int opponentPoints, int maxPoints) const {
    // The opponent may have written its own points, and a gap wider than the ladder would turn a win into a loss.
    const int gap = std::abs(std::clamp(ownPoints, 0, maxPoints) - std::clamp(opponentPoints, 0, maxPoints));
    // With the built-in rules and 1800 at most, equal players stake 36 + 1 = 37 points. Winning
    // brings 37 points and 9 + 1 coins; losing costs floor(-18.5) - 1 = -20 points, and a stopped
    // battle 6 coins as well.
    const int stake = roundHalfEven(winPointsFactor * static_cast<float>(maxPoints - gap)) + 1;
    const auto coinsFor = [&](int points) { return roundHalfEven(winCoinsFactor * static_cast<float>(points)); };
    if (exitCode == BattleExit::won)
        return {stake, coinsFor(stake) + 1};
    const int loss = floorToInt(loseFactor * static_cast<float>(-stake)) - 1;
    return {loss, exitCode == BattleExit::stopped ? coinsFor(loss) - 1 : 0};
}

std::string getRankLevelText(int level) {
    return std::string(std::clamp(level, 0, 2) + 1, 'I');
}

const PvPConfig& MultiplayerSocial::config() {
    static Lasting<std::optional<PvPConfig>> parsed;
    if (!*parsed) {
        const std::string text = RemoteConfig::getString("PvP_config", PvPConfig::builtIn);
        Log::info("{}", text);
        *parsed = PvPConfig::parse(text);
    }
    return **parsed;
}

int MultiplayerSocial::getMaxRankPoints() {
    return config().getMaxRankPoints(static_cast<int>(instance->ranks.size()));
}

PvPPlace MultiplayerSocial::calcPvPRank(int points) {
    return config().calcPvPRank(points, static_cast<int>(instance->ranks.size()));
}
