#pragma once

#include "server/web/Call.h"

/// One kind of HTTP request that needs the store. Routes.cpp holds the table.
struct Route {
    /// Hashing a password is slow on purpose, so it has workers of its own.
    enum class Lane { Store, Passwords };

    std::string_view method;
    std::string_view pattern;  ///< A path in which * stands for any one segment.
    HttpResponse (*handler)(const Call&);
    double cost = 1;  ///< Of the visitor's allowance.
    std::size_t maxBodyBytes = 0;
    Lane lane = Lane::Store;

    /// Null when there is no such route.
    static const Route* find(std::string_view method, const RequestTarget& target);
};
