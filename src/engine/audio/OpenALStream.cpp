/*
 * Cycles a small set of OpenAL buffers through one source. The constructor fills and queues them;
 * Refill then takes back the played ones, writes the next samples into them and queues them again.
 * The read cursor moves only in Fill, so that is where a looping clip wraps and a one-shot clip
 * runs out. If setup failed, ok_ stays false, Refill does nothing and Exhausted reports true at
 * once.
 */
#include "engine/audio/OpenALStream.h"

#include <algorithm>

namespace rn {
namespace {

ALint SourceInt(ALuint source, ALenum what) {
    ALint value = 0;
    alGetSourcei(source, what, &value);
    return value;
}

}  // namespace

OpenALStream::OpenALStream(ALuint source, ClipPtr clip, bool loop)
    : source_(source), clip_(std::move(clip)), loop_(loop) {
    // At 44100 Hz a chunk is 11025 samples.
    chunk_.resize(static_cast<std::size_t>(kChunkSeconds * static_cast<float>(clip_->sampleRate())));
    // Clears an error left by earlier calls, so the check below judges alGenBuffers alone.
    alGetError();
    alGenBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
    if (alGetError() != AL_NO_ERROR) {
        // A zero in the first slot tells the destructor there is nothing to delete.
        buffers_.fill(0);
        return;
    }
    alSourcei(source_, AL_LOOPING, AL_FALSE);
    for (const ALuint buffer : buffers_) {
        if (Fill(buffer)) {
            alSourceQueueBuffers(source_, 1, &buffer);
        }
    }
    ok_ = alGetError() == AL_NO_ERROR;
}

OpenALStream::~OpenALStream() {
    if (buffers_.front() != 0) {
        alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
    }
}

bool OpenALStream::Fill(ALuint buffer) {
    const std::vector<std::int16_t>& samples = clip_->samples();
    std::size_t filled = 0;
    while (filled < chunk_.size()) {
        if (cursor_ == samples.size()) {
            if (!loop_) {
                break;
            }
            // Wrapping inside the chunk is what avoids a gap. With 11025-sample chunks and a
            // 100000-sample clip, the tenth chunk takes the last 775 samples, then 10250 from the
            // start.
            cursor_ = 0;
        }
        const std::size_t take = std::min(chunk_.size() - filled, samples.size() - cursor_);
        std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(cursor_), take, chunk_.begin() + filled);
        cursor_ += take;
        filled += take;
    }
    if (filled == 0) {
        return false;
    }
    alBufferData(buffer, AL_FORMAT_MONO16, chunk_.data(), static_cast<ALsizei>(filled * sizeof(chunk_[0])),
                 clip_->sampleRate());
    return true;
}

void OpenALStream::Refill(bool paused) {
    if (!ok_) {
        return;
    }
    for (ALint played = SourceInt(source_, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        if (Fill(buffer)) {
            alSourceQueueBuffers(source_, 1, &buffer);
        }
    }
    // A source that was never played is AL_INITIAL, not AL_STOPPED, so this restarts only one that
    // has already played.
    const bool dry = SourceInt(source_, AL_SOURCE_STATE) == AL_STOPPED;
    if (dry && !paused && SourceInt(source_, AL_BUFFERS_QUEUED) > 0) {
        alSourcePlay(source_);
    }
}

bool OpenALStream::Exhausted() const {
    // The cursor reaching the end is not enough, since queued chunks may still be sounding.
    return !ok_ || (SourceInt(source_, AL_SOURCE_STATE) == AL_STOPPED &&
                    SourceInt(source_, AL_BUFFERS_QUEUED) == SourceInt(source_, AL_BUFFERS_PROCESSED) &&
                    !loop_ && cursor_ == clip_->samples().size());
}

}  // namespace rn
