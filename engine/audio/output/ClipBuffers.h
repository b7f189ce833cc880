#pragma once

#include <future>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

/// The sound device's copies of the clips. They are synthesised away from the main thread: effects as soon as they are
/// loaded, so that they are on time, and music, which is large, when it is first heard.
class ClipBuffers {
public:
    ClipBuffers() = default;
    ClipBuffers(const ClipBuffers&) = delete;
    ClipBuffers& operator=(const ClipBuffers&) = delete;
    ~ClipBuffers();

    /// Once a frame: takes in what is finished and starts on the next.
    void update();
    /// 0 while it is not ready.
    unsigned bufferOf(const AudioClip& clip);
    bool isBusy() const { return effects_.isBusy() || music_.isBusy(); }

private:
    using Clips = std::vector<const AudioClip*>;

    /// Music has a queue of its own, so that a click never waits for a tune.
    struct Queue {
        Clips waiting;
        Clips inWork;
        std::future<std::vector<Samples>> results;

        bool isBusy() const { return !waiting.empty() || !inWork.empty(); }
    };

    void advance(Queue& queue);
    void upload(const AudioClip& clip, const Samples& samples);

    std::unordered_map<const AudioClip*, unsigned> buffers_;
    std::size_t seenClips_ = 0;
    Queue effects_;
    Queue music_;
};

}  // namespace engine
