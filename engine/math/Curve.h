#pragma once

#include <vector>

namespace engine {

/// A value over time: a cubic through its keys, flat beyond the ends, 0 when it has none.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float slope = 0;
    };

    Curve() = default;
    /// The keys are in order of time.
    explicit Curve(std::vector<Key> keys) : keys_(std::move(keys)) {}

    /// Finds slopes that make the curve smooth without overshooting a key.
    static Curve through(std::vector<Key> points);
    static Curve constant(float value);
    /// These four run from (0, 0) to (1, 1).
    static Curve linear();
    static Curve easeIn();
    static Curve easeOut();
    static Curve easeInOut();

    float evaluate(float time) const;
    const std::vector<Key>& keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

}  // namespace engine
