/*
 * Ties a uniquely named folder under the system's temporary path to the lifetime of one object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>

/// A new empty folder, removed with all that is in it.
struct TemporaryFolder {
    TemporaryFolder() {
        // mkdtemp overwrites the six X characters in place, so it needs a writable string of its
        // own.
        std::string pattern = std::filesystem::temp_directory_path() / "brakkenholt-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make " + pattern);
        path = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // The overload with an error code reports a failed removal there instead of throwing out
        // of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::filesystem::path path;
};
