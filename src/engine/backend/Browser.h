#pragma once

#include <string>

/// Hands the address, unchecked, to the desktop's browser. False if none could be started.
bool openInBrowser(const std::string& address);
