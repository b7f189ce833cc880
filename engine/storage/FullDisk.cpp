#include "engine/storage/FullDisk.h"

#include <csignal>

namespace engine {

// Without the signal ignored, the first write past the limit would end the program.
FullDisk::FullDisk() : previousHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &previousLimit_);
    const rlimit none{0, previousLimit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &previousLimit_);
    std::signal(SIGXFSZ, previousHandler_);
}

}  // namespace engine
