/*
 * Gives the version text that a macro holds at compile time.
 */
#include "support/Version.h"

std::string_view gameVersion() {
    return BRAKKENHOLT_VERSION;
}
