#pragma once

#include <vector>

namespace QX::Generics {

/// The power-ups among which one computer pilot chooses.
struct PowerUpsList {
    std::vector<int> powerUpsList;
    int vehicleNumber = 0;
    int ID = 0;
};

}  // namespace QX::Generics
