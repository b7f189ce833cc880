/*
 * Synthesises clips on background threads and hands the results to OpenAL from update(), one batch
 * at a time for each queue. bufferOf() enters an unknown clip with buffer 0 and queues it; a later
 * update() starts the batch, and a later one still uploads it.
 */
#include "engine/audio/output/ClipBuffers.h"

#include <AL/al.h>

#include <utility>

namespace engine {

ClipBuffers::~ClipBuffers() {
    for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
}

void ClipBuffers::update() {
    const auto& loaded = service<LoadedClips>().clips;
    for (; seenClips_ < loaded.size(); ++seenClips_) {
        if (!loaded[seenClips_]->isMusic()) bufferOf(*loaded[seenClips_]);
    }
    advance(effects_);
    advance(music_);
}

unsigned ClipBuffers::bufferOf(const AudioClip& clip) {
    // The entry is made at once, so asking again before the upload does not queue the clip twice.
    const auto [entry, isNew] = buffers_.try_emplace(&clip, 0);
    if (isNew) (clip.isMusic() ? music_ : effects_).waiting.push_back(&clip);
    return entry->second;
}

void ClipBuffers::advance(Queue& queue) {
    if (queue.results.valid()) {
        if (queue.results.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        const std::vector<Samples> results = queue.results.get();
        // Results come in the order of inWork, which therefore stays unchanged until they are
        // uploaded.
        for (std::size_t i = 0; i < results.size(); ++i) upload(*queue.inWork[i], results[i]);
    }
    queue.inWork = std::exchange(queue.waiting, {});
    if (queue.inWork.empty()) return;
    // The task works on its own copy of the list, but the clips themselves have to outlive it.
    queue.results = std::async(std::launch::async, [clips = queue.inWork] {
        std::vector<Samples> results;
        for (const AudioClip* clip : clips) results.push_back(clip->synthesise());
        return results;
    });
}

void ClipBuffers::upload(const AudioClip& clip, const Samples& samples) {
    ALuint& buffer = buffers_[&clip];
    alGenBuffers(1, &buffer);
    alBufferData(buffer, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.values.data(),
                 static_cast<ALsizei>(samples.values.size() * sizeof(samples.values.front())), kSampleRate);
}

}  // namespace engine
