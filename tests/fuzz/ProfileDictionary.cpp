// The cloud profile "data.dat", as another player's device or an old version of the game may have written it.

#include "core/Persistence/DataHash.h"
#include "support/Binary.h"
#include "tests/fuzz/Fuzz.h"

namespace {

DataHash::Entries load(std::string_view bytes) {
    BinaryReader reader(bytes);
    return DataHash::load(reader);
}

std::string save(DataHash::Entries entries) {
    DataHash hash;
    hash.data = std::move(entries);
    return hash.save();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DataHash::Entries entries;
    try {
        entries = load(Fuzz::bytes(data, size));
    } catch (const BinaryError&) {
        return 0;
    }
    // Compared as bytes, which also holds for a float that is not a number.
    const std::string saved = save(entries);
    const DataHash::Entries again = load(saved);
    FUZZ_REQUIRE(again.size() == entries.size());
    FUZZ_REQUIRE(save(again) == saved);
    for (const auto& [key, value] : entries)
        DataHash::textOf(value);
    return 0;
}
