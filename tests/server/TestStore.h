#pragma once

#include "server/store/Database.h"
#include "tests/server/ServerProcess.h"

/// An empty store: a new database under tests/server/with-postgres, and otherwise the server's own SQLite.
class TestStore {
public:
    TestStore() {
        static int made = 0;
        if (const char* cluster = std::getenv("BRAKKENHOLT_TEST_POSTGRES")) {
            const std::string name = "test" + std::to_string(getpid()) + '_' + std::to_string(++made);
            openPostgres(cluster)->runScript("CREATE DATABASE " + name);
            url = std::string(cluster) + "&dbname=" + name;
        }
    }

    bool isShared() const { return !url.empty(); }

    /// `options`, and those that point a server at this store.
    std::vector<std::string> with(std::vector<std::string> options) const {
        if (isShared())
            options.insert(options.end(), {"--database", url});
        return options;
    }

    std::unique_ptr<Database> open(const ServerProcess& server) const {
        return isShared() ? openPostgres(url) : openSqlite(server.folder.path / "server.sqlite");
    }

private:
    std::string url;
};
