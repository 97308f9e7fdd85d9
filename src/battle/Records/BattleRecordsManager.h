#pragma once

class BattleReplay;

/// The player's own live battles, kept to be watched again.
class BattleRecordsManager {
public:
    static void addRecord(const BattleReplay& /*replay*/) {}
};
