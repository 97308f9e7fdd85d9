#pragma once

#include <string>

/// Something that the store sells for real money. Every product can be bought again and again.
struct Product {
    /// What each storefront calls it; empty where it is not sold.
    struct StoreIds {
        std::string apple, google, amazon;
    };

    std::string id;  ///< The game's own name for it, the same in every store.
    StoreIds storeIds{};
};
