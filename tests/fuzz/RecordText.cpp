// The battle records as the text in which they travel through the tree and the store: Base64 of their bytes. The
// first byte picks the record.

#include "support/Base64.h"
#include "tests/fuzz/Records.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input = Fuzz::bytes(data, size);
    const unsigned char kind = Fuzz::takeByte(input);
    const std::optional<std::string> bytes = fromBase64(input);
    if (!bytes)
        return 0;
    FUZZ_REQUIRE(fromBase64(toBase64(*bytes)) == bytes);
    switch (kind % 3) {
    case 0: Fuzz::readRecord<BattleReplay>(*bytes); break;
    case 1: Fuzz::readRecord<BattleAction>(*bytes); break;
    case 2: Fuzz::readRecord<BattleEntityInfo>(*bytes); break;
    }
    return 0;
}
