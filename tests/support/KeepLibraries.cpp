#include <dlfcn.h>

// Keeps the graphics driver loaded to the end: once it is unloaded, the leak check reports whatever it still held.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
