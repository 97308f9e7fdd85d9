/*
 * Opens an address through SDL, which returns 0 on success.
 */
#include "engine/backend/Browser.h"

#include <SDL_misc.h>

bool openInBrowser(const std::string& address) {
    return SDL_OpenURL(address.c_str()) == 0;
}
