#pragma once

#include "platform/online/Pending.h"
#include "support/Current.h"

/// The players' files, "users/UID/data.dat" and "users/UID/map.dat", of at most 10 MiB each. It needs a current user.
class FileStore : public Current<FileStore> {
public:
    virtual ~FileStore() = default;

    /// A file that was never uploaded is empty.
    virtual Pending<std::string> download(const std::string& path) = 0;
    virtual Pending<> upload(const std::string& path, std::string bytes) = 0;
};
