#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The file's bytes, or none when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);

/// What a replaced file is sure to outlive.
enum class Outlives {
    Kill,      ///< Of the process alone. It waits for no disk, but after a power cut it may hold anything.
    PowerCut,  ///< Of the machine too. It waits for the disk, twice: 2 to 15 ms on a busy one.
};

/// Gives the file these bytes, readable by its owner alone. After what it `outlives` it holds either all of them or
/// what it held before. Throws std::system_error.
void replaceFile(const std::filesystem::path& file, std::string_view bytes, Outlives outlives = Outlives::PowerCut);

/// Keeps other processes out of a folder for as long as it lives; the system releases it if the process dies.
class FolderLock {
public:
    /// Makes the folder if need be, and throws std::system_error if it cannot.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// False when someone else had it first.
    bool isHeld() const { return held; }

private:
    int descriptor;
    bool held;
};
