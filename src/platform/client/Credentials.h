#pragma once

#include <string>
#include <vector>

struct ServerAddress;

/// This device's secrets for one server, kept in a file of their own that only the user can read.
class Credentials {
public:
    /// A file that is missing or damaged holds none.
    Credentials(const std::string& dataFolder, const ServerAddress& server);

    std::string deviceToken;
    std::vector<std::string> uids;  ///< The device's own comes first.
    std::string accountToken;
    std::string accountName;

    /// A failure is logged: the secrets then last for this run only.
    void save() const;

private:
    std::string file;
};
