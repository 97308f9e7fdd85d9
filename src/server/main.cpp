/*
 * Turns the command line into options, prepares the process and runs one Server until it is told
 * to stop. The order in serve() matters: the random source, the limits of the process and the lock
 * on the data folder come before the log and the store. What goes wrong there reaches main() as an
 * exception, is printed to standard error and makes the exit code 1.
 */
#include "server/Server.h"
#include "support/Files.h"
#include "support/Log.h"

#include <CLI/CLI.hpp>
#include <sodium.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

struct Options {
    std::string listen = "127.0.0.1:7411";
    std::string dataFolder = "server-data";
    std::string databaseUrl;
    std::string valuesFile;
    std::string certificateFile;
    std::string keyFile;
    ServerLimits limits;
    // 10240 MiB, the same 10 GiB that ServerLimits has by default.
    std::int64_t fileStoreMiB = 10 << 10;
};

void describe(CLI::App& app, Options& options) {
    // Must come first, because CLI11 applies these defaults only to options that are added
    // afterwards.
    app.option_defaults()->always_capture_default();
    app.add_option("--listen", options.listen, "HOST:PORT to serve on; port 0 takes any free one");
    app.add_option("--data-dir", options.dataFolder, "Folder for the SQLite store and the log");
    app.add_option("--database", options.databaseUrl, "postgresql://... to share a store with other servers")
        ->envname("BRAKKENHOLT_DATABASE");
    app.add_option("--values", options.valuesFile, "The operator's values (default: values.json in the data folder)");
    auto* certificate = app.add_option("--tls-cert", options.certificateFile, "Certificate chain (PEM); serves https");
    auto* key = app.add_option("--tls-key", options.keyFile, "Its private key (PEM)");
    // Each needs the other, so one without its partner is refused while parsing, and serve() has
    // to look at the certificate alone to choose the scheme.
    certificate->needs(key);
    key->needs(certificate);
    app.add_option("--request-rate", options.limits.requestRate, "Requests a second for one client")
        ->check(CLI::PositiveNumber);
    app.add_option("--sockets-per-address", options.limits.socketsPerAddress,
                   "Open sockets for one address, and connections that are yet to make their request")
        ->check(CLI::PositiveNumber);
    app.add_option("--sign-ins-per-hour", options.limits.signInsPerHour, "New devices an hour for one address")
        ->check(CLI::PositiveNumber);
    app.add_option("--file-store-mib", options.fileStoreMiB, "What all players' files may take together")
        ->check(CLI::PositiveNumber);
}

/// Every player holds a descriptor, and the usual soft limit is a thousand.
void allowManyConnections() {
    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    // A process may raise its soft limit as far as the hard one without special rights.
    descriptors.rlim_cur = descriptors.rlim_max;
    setrlimit(RLIMIT_NOFILE, &descriptors);
}

OperatorValues readValues(const Options& options) {
    // A file named on the command line has to exist, since read() throws when it cannot be read.
    // The usual one may be absent, and then the defaults hold.
    if (!options.valuesFile.empty())
        return OperatorValues::read(options.valuesFile);
    const std::string usual = options.dataFolder + "/values.json";
    return std::filesystem::exists(usual) ? OperatorValues::read(usual) : OperatorValues();
}

void serve(const Options& options) {
    // A second initialisation returns 1, so only a negative result is a failure.
    if (sodium_init() < 0)
        throw std::runtime_error("there is no source of random numbers");
    allowManyConnections();
    // Takes all rights from group and others: a file created with mode 0666 ends up as 0600. It
    // stands before the log and the store are opened so that it covers both.
    umask(S_IRWXG | S_IRWXO);
    // Declared before the server and so destroyed after it, which keeps the folder locked until
    // the store is no longer in use.
    const FolderLock lock(options.dataFolder);
    if (!lock.isHeld())
        throw std::runtime_error("another server is using " + options.dataFolder);
    Log::open(options.dataFolder + "/server.log", true);

    // A function and not an open database, so that the sequencer and the workers can open their
    // own. It refers to `options`, which main() keeps until serve() returns.
    const OpenDatabase open = [&] {
        return options.databaseUrl.empty() ? openSqlite(options.dataFolder + "/server.sqlite")
                                           : openPostgres(options.databaseUrl);
    };
    const std::string scheme = options.certificateFile.empty() ? "http://" : "https://";
    ServerAddress address = ServerAddress::parse(scheme + options.listen);
    ServerLimits limits = options.limits;
    // From MiB to bytes: 10240 << 20 is 10737418240.
    limits.maxFileStoreBytes = options.fileStoreMiB << 20;
    Server server(open, {address.host, address.port, options.certificateFile, options.keyFile}, readValues(options),
                  limits);

    // Whoever started the server reads this line to learn that it is ready, and where.
    address.port = std::to_string(server.port());
    // The port is the one really taken, which matters when 0 was asked for, and endl flushes the
    // line so that a reader on a pipe gets it at once.
    std::cout << scheme << address.authority() << std::endl;
    server.run();
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): all is caught but what writing the error itself may throw
int main(int argc, char** argv) {
    CLI::App app("The backend of Brakkenholt. Prints its address once it serves.");
    Options options;
    try {
        describe(app, options);
        // This macro returns from main() by itself for --help and for a bad option, so neither
        // reaches the handler below.
        CLI11_PARSE(app, argc, argv);
        serve(options);
    } catch (const std::exception& error) {
        std::cerr << "brakkenholt-server: " << error.what() << '\n';
        return 1;
    }
}
