// One move of a live duel's opponent.

#include "tests/fuzz/Records.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::readRecord<BattleAction>(Fuzz::bytes(data, size));
    return 0;
}
