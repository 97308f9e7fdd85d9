#pragma once

#include "battle/Records/BattleReplay.h"
#include "tests/fuzz/Fuzz.h"

namespace Fuzz {

/// A battle record that another player sent: refused whole, or taken in a form that writes and reads back alike.
template <class Record>
void readRecord(std::string_view bytes) {
    const std::optional<Record> record = Record::deserialize(bytes);
    if (!record)
        return;
    const std::string written = record->serialize();
    const std::optional<Record> again = Record::deserialize(written);
    FUZZ_REQUIRE(again);
    FUZZ_REQUIRE(again->serialize() == written);
}

}  // namespace Fuzz
