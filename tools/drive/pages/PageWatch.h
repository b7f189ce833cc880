#pragma once

#include <optional>

namespace drive {

/// Looks out for a page machine that has jammed. Scenes without one always pass.
class PageWatch {
public:
    /// Throws `Failure` when the gate has been closed for too long, or is open on anything but one usable page.
    void check();

private:
    std::optional<double> lastOpenAt_;
};

}  // namespace drive
