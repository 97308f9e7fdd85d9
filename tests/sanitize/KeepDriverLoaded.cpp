// Loaded before everything else by the tests of a build with the leak checker.
//
// The graphics driver is unloaded with the display, and the memory that its globals still point to goes on the list of
// leaks, with no name to tell where it came from. Kept loaded to the end, the driver is scanned like any library and
// has nothing to report. Every other library is unloaded as usual, so a leak of the game's own still shows.

#include <dlfcn.h>
#include <link.h>

#include <array>
#include <string_view>

namespace {

/// Mesa's EGL library and its drivers, whatever the graphics card: what the offscreen display loads.
constexpr std::array driverLibraries{std::string_view("/libEGL_mesa.so"), std::string_view("_dri.so"),
                                     std::string_view("/libgallium")};

bool isDriver(void* handle) {
    link_map* library = nullptr;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &library) != 0 || !library || !library->l_name)
        return false;
    const std::string_view path = library->l_name;
    for (const std::string_view name : driverLibraries)
        if (path.find(name) != path.npos)
            return true;
    return false;
}

}  // namespace

extern "C" int dlclose(void* handle) {
    static const auto unload = reinterpret_cast<int (*)(void*)>(dlsym(RTLD_NEXT, "dlclose"));
    return isDriver(handle) ? 0 : unload(handle);
}
