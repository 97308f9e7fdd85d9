// One combatant, as a live duel's start message carries it.

#include "tests/fuzz/Records.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::readRecord<BattleEntityInfo>(Fuzz::bytes(data, size));
    return 0;
}
