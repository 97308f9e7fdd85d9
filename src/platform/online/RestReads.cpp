/*
 * Turns a search into the path of one request, in which the order is given first and a filter
 * without a value adds no parameter.
 */
#include "platform/online/RestReads.h"

#include "support/net/Url.h"

#include <nlohmann/json.hpp>

std::string RestQuery::location() const {
    // An orderBy of name becomes %22name%22, since the quotes of its JSON text are encoded too.
    std::string result = list + "/.json?orderBy=" + percentEncoded(Wire::print(orderBy));
    const auto add = [&](const std::string& name, const auto& value) {
        if (value)
            result += '&' + name + '=' + percentEncoded(Wire::print(*value));
    };
    add("equalTo", equalTo);
    add("startAt", startAt);
    add("endAt", endAt);
    add("limitToLast", limitToLast);
    return result;
}
