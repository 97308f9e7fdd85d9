#pragma once

#include <string>

/// Something that the store sells for real money.
struct Product {
    std::string id;  ///< The same in every store.
};
