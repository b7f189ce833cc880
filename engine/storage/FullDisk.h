#pragma once

#include <sys/resource.h>

namespace engine {

/// While it lives, no file that this program writes can grow, as on a full disk: for trying what the game does then,
/// whoever runs it (a folder made read-only binds nobody who runs as root). Output that goes into a file is lost too.
class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    void (*previousHandler_)(int);
    rlimit previousLimit_{};
};

}  // namespace engine
