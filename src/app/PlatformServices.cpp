#include "app/PlatformServices.h"

#include "app/Options.h"

namespace {

/// A run without a window must not reach the desktop either.
void launchNothing(std::vector<std::string> /*command*/) {}  // NOLINT(performance-unnecessary-value-param): a Launcher

}  // namespace

PlatformServices::PlatformServices(const Options& options)
    : dataFolder(options.dataDir),
      notifications(options.dataDir, options.headless ? launchNothing : DesktopNotifications::launchDetached),
      browser([headless = options.headless](const std::string& url) {
          if (!headless)
              DesktopNotifications::launchDetached({"xdg-open", url});
      }),
      store(options.dataDir) {
    if (options.server)
        server.emplace(*options.server, options.dataDir);
}
