#pragma once

#include <AL/al.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace rn {

// A long clip fed to an OpenAL source a quarter second at a time from the clip's own samples, so
// that music and ambient loops are not held a second time in an OpenAL buffer. The source plays
// what is queued; Refill, called every frame, queues the next chunks in place of the played ones
// and wraps round a looping clip without a gap.
class OpenALStream {
public:
    // Clips longer than this are streamed.
    static constexpr float kStreamedAboveSeconds = 2.0f;
    static constexpr float kChunkSeconds = 0.25f;
    // A second of sound queued: enough for the longest frame, a level load.
    static constexpr std::size_t kChunks = 4;

    static bool Streams(const AudioClip& clip) { return clip.length() > kStreamedAboveSeconds; }

    // Queues the first chunks on `source`, which must have nothing queued. The source keeps its own
    // AL_LOOPING off: the stream loops.
    OpenALStream(ALuint source, ClipPtr clip, bool loop);
    // The source must be stopped and emptied (AL_BUFFER 0) first.
    ~OpenALStream();
    OpenALStream(const OpenALStream&) = delete;
    OpenALStream& operator=(const OpenALStream&) = delete;

    // False when OpenAL refused the buffers: the voice stays silent.
    bool ok() const { return ok_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // Queues new chunks for the played ones; a source that ran dry while sound is left starts
    // again, unless the listener is paused.
    void Refill(bool paused);
    // Every sample played and nothing left to queue.
    bool Exhausted() const;

private:
    // The next chunk from the cursor into `buffer`; false when the clip has ended.
    bool Fill(ALuint buffer);

    ALuint source_;
    ClipPtr clip_;
    bool loop_;
    bool ok_ = false;
    std::size_t cursor_ = 0;
    std::array<ALuint, kChunks> buffers_{};
    std::vector<std::int16_t> chunk_;
};

}  // namespace rn
