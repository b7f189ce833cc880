#pragma once

namespace engine {

/// How a motion gathers and loses speed. `back` overshoots a little, `elastic` rings, `step` jumps at the end.
enum class Ease { linear, in, out, inOut, outCubic, inBack, outBack, outElastic, outBounce, step };

/// 0 at `t` = 0 and 1 at `t` = 1.
float eased(Ease ease, float t);

}  // namespace engine
