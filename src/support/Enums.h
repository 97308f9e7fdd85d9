#pragma once

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <string>
#include <vector>

/// Every value of a described enumeration, in the order declared.
template <class Enum>
std::vector<Enum> enumValues() {
    std::vector<Enum> values;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>(
        [&](auto enumerator) { values.push_back(enumerator.value); });
    return values;
}

/// The enumerator's name, or the number of a value that has none.
template <class Enum>
std::string enumName(Enum value) {
    const char* name = nullptr;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto enumerator) {
        if (enumerator.value == value)
            name = enumerator.name;
    });
    return name ? name : std::to_string(static_cast<int>(value));
}
