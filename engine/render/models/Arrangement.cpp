/*
 * Turns an Arrangement into one matrix for each copy. The list starts with the placed original,
 * each Repeat replaces it with copies of all its entries, and mirroring appends reflections at the
 * end.
 */
#include "engine/render/models/Arrangement.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/Random.h"
#include "engine/reflect/Register.h"

namespace engine {
namespace {

Mat4 pose(Vec3 position, Quat rotation) {
    return glm::translate(Mat4(1), position) * glm::mat4_cast(rotation);
}

// Copy 0 is the original in its place, so a count of 1 adds nothing and a count of 0 empties the
// list. Repeats of 3 and then 4 make up to 12 matrices.
std::vector<Mat4> repeated(const std::vector<Mat4>& originals, const Repeat& repeat, Random& random) {
    std::vector<Mat4> copies;
    for (int i = 0; i < repeat.count; ++i) {
        const auto times = static_cast<float>(i);
        for (const Mat4& original : originals) {
            if (random.value() >= repeat.chance) continue;
            copies.push_back(pose(repeat.step * times, fromEuler(repeat.turn * times)) * original);
        }
    }
    return copies;
}

}  // namespace

std::vector<Mat4> Arrangement::matrices() const {
    // The seed comes from the distance of `at` to the origin, so every call picks the same copies.
    Random random(static_cast<std::uint64_t>(glm::length(at) * 1000));
    std::vector<Mat4> copies{glm::scale(pose(at, turn), scale)};
    for (const Repeat& next : repeat) copies = repeated(copies, next, random);
    // The count is taken first because the loop appends to the list it reads.
    const std::size_t mirroredCount = mirror ? copies.size() : 0;
    for (std::size_t i = 0; i < mirroredCount; ++i) copies.push_back(glm::scale(Mat4(1), {-1, 1, 1}) * copies[i]);
    return copies;
}

REGISTER(Repeat) {
    FIELDS(count, step, turn, chance);
}

REGISTER(Arrangement) {
    FIELDS(at, turn, scale, repeat, mirror);
}

}  // namespace engine
