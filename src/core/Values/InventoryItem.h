#pragma once

#include "core/Values/CatalogueEntry.h"

/// A record that the inventory shows in stacks. The counters wrap at 256 and are not saved: the inventory rebuilds
/// them.
class InventoryItem : public PricedEntry {
public:
    std::uint8_t m_maxStackQuantity = 1;  ///< The largest stack of one cell.

    int GetCurrentStack() const { return m_currentStack; }
    int GetMaxStack() const { return m_maxStackQuantity; }
    void SetCurrentStack(int count) { m_currentStack = static_cast<std::uint8_t>(count); }
    void AddCurrentStack(int count) { m_currentStack += static_cast<std::uint8_t>(count); }
    void RemoveCurrentStack(int count) { m_currentStack -= static_cast<std::uint8_t>(count); }

private:
    std::uint8_t m_currentStack = 0;
};
BOOST_DESCRIBE_STRUCT(InventoryItem, (PricedEntry), (m_maxStackQuantity))
