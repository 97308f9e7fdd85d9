// A recorded battle, as shared records and the last battle of the arena carry it.

#include "tests/fuzz/Records.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::readRecord<BattleReplay>(Fuzz::bytes(data, size));
    return 0;
}
