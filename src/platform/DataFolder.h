#pragma once

#include "support/Current.h"

#include <string>

/// Where the game may leave files of its own.
class DataFolder : public Current<DataFolder> {
public:
    explicit DataFolder(std::string path) : path(std::move(path)) {}

    const std::string path;
};
