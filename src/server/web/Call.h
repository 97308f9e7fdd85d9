#pragma once

#include "support/net/Http.h"
#include "support/wire/Protocol.h"

class Database;

/// One HTTP request, as its handler sees it on a worker's thread. A handler answers, or throws Refusal.
struct Call {
    Database& database;
    const HttpRequest& request;
    const RequestTarget& target;
    /// What all players' files may take together.
    std::int64_t maxFileStoreBytes = 0;

    /// The bearer token; empty when there is none.
    std::string_view token() const;
    /// A parameter of the query. These throw Refusal when it is missing or malformed.
    const std::string& text(std::string_view name) const;
    std::int64_t integer(std::string_view name) const;
};

HttpResponse jsonAnswer(const Json& value);
HttpResponse bytesAnswer(std::string bytes);
HttpResponse refusalAnswer(const Wire::Refusal& refusal);
