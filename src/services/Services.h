#pragma once

#include <filesystem>
#include <string>

/// Adds the kit's start-up hooks to the stage, before its first frame. The services of platform/cloud, the
/// Notifications and the Preferences must outlive the stage. With an empty `dataFolder` the kit keeps no file.
void startServices(const std::filesystem::path& dataFolder, const std::string& appVersion);
