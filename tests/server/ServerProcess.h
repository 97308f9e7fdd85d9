#pragma once

#include "tests/support/TemporaryFolder.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <vector>

/// A real server on a free port, with a data folder of its own. It never outlives the process that started it.
class ServerProcess {
public:
    explicit ServerProcess(std::vector<std::string> options = {}) : options(std::move(options)) { start(); }
    ~ServerProcess() { stop(SIGKILL); }

    TemporaryFolder folder;
    std::string url;
    pid_t pid = 0;

    /// Returns once it serves: after a stop, on the same port.
    void start() {
        const std::string program =
            std::filesystem::read_symlink("/proc/self/exe").replace_filename("brakkenholt-server");
        const std::string address = url.empty() ? host() + ":0" : url.substr(url.rfind('/') + 1);
        std::vector<const char*> arguments{program.c_str(), "--listen", address.c_str(), "--data-dir",
                                           folder.path.c_str()};
        for (const std::string& option : options)
            arguments.push_back(option.c_str());
        arguments.push_back(nullptr);

        int ends[2];
        if (pipe(ends) != 0 || (pid = fork()) < 0)
            throw std::runtime_error("cannot start a process");
        if (pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(ends[1], STDOUT_FILENO);
            execv(arguments[0], const_cast<char**>(arguments.data()));
            _exit(127);
        }
        close(ends[1]);
        url.clear();
        for (char c; read(ends[0], &c, 1) == 1 && c != '\n';)
            url += c;
        close(ends[0]);
        if (url.empty())
            throw std::runtime_error("the server did not start");
    }

    /// The status that `waitpid` gives.
    int stop(int signal) {
        int status = 0;
        if (pid > 0 && kill(pid, signal) == 0)
            waitpid(pid, &status, 0);
        pid = 0;
        return status;
    }

    /// A loopback address of this test's own, so that nobody else takes the port while the server is down.
    static std::string host() {
        const int id = getpid();
        return "127." + std::to_string(1 + (id >> 16)) + '.' + std::to_string(id >> 8 & 255) + '.' +
               std::to_string(id & 255);
    }

private:
    std::vector<std::string> options;
};
