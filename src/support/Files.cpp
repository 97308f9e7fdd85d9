/*
 * Reads files whole, replaces them through a draft and locks folders between processes. A
 * replacement runs in a strict order: write the draft, sync it if it must outlive a power cut,
 * rename it over the target, then sync the folder. Until the rename succeeds the target keeps its
 * old bytes.
 */
#include "support/Files.h"

#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace {

[[noreturn]] void fail(const std::string& what, int error) {
    throw std::system_error(error, std::generic_category(), what);
}

bool writeAll(int descriptor, std::string_view bytes) {
    // A write may take only some of the bytes, so the loop goes on with the rest, and a signal
    // merely makes it try again.
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(written);
        else if (errno != EINTR)
            return false;
    }
    return true;
}

int openFolder(const std::filesystem::path& folder) {
    return open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::error_code ignored;
    // Opening a folder as a stream can succeed, so folders are ruled out separately.
    if (!stream || std::filesystem::is_directory(file, ignored))
        return std::nullopt;
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void replaceFile(const std::filesystem::path& file, std::string_view bytes, Outlives outlives) {
    const bool isSynced = outlives == Outlives::PowerCut;
    const std::string draft = file.string() + ".new";
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0)
        fail("cannot write " + file.string(), errno);
    // The draft must reach the disk before it takes the name, or a power cut could leave the name
    // on missing bytes.
    const bool replaced = writeAll(descriptor, bytes) && (!isSynced || fsync(descriptor) == 0) &&
                          rename(draft.c_str(), file.c_str()) == 0;
    // Kept now, since close and unlink may overwrite errno.
    const int error = errno;
    close(descriptor);
    if (!replaced) {
        unlink(draft.c_str());
        fail("cannot write " + file.string(), error);
    }
    // The new name is on the disk only once its folder is.
    if (const int folder = isSynced ? openFolder(file.parent_path()) : -1; folder >= 0) {
        fsync(folder);
        close(folder);
    }
}

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    descriptor = openFolder(folder);
    if (descriptor < 0)
        fail("cannot open " + folder.string(), errno);
    // A file system without locks must not keep the game from starting.
    held = flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

FolderLock::~FolderLock() {
    // The lock belongs to the open descriptor, so closing it gives the folder up.
    close(descriptor);
}
