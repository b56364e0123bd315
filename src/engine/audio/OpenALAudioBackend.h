#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/OpenALStream.h"

namespace rn {

// Plays through OpenAL Soft on the default device. Each voice borrows a source from a pool that grows
// up to kMaxSources; clips are uploaded once and their buffers dropped after the last clip handle goes,
// but for long clips (music, ambient loops), which are streamed from the clip (OpenALStream).
// Sounds are not placed in space: every source sits on the listener.
class OpenALAudioBackend final : public AudioBackend {
public:
    static constexpr std::size_t kMaxSources = 64;

    // Null (with the reason in `error`) when no device or context could be opened.
    static std::unique_ptr<OpenALAudioBackend> Open(std::string& error);
    ~OpenALAudioBackend() override;
    OpenALAudioBackend(const OpenALAudioBackend&) = delete;
    OpenALAudioBackend& operator=(const OpenALAudioBackend&) = delete;

    std::string Describe() const override;

    void StartVoice(VoiceId id, const ClipPtr& clip, const VoiceSettings& settings) override;
    void StopVoice(VoiceId id) override;
    void SetVoiceSettings(VoiceId id, const VoiceSettings& settings) override;
    bool IsVoicePlaying(VoiceId id) const override;

    void SetPaused(bool paused) override;
    void SetMuted(bool muted) override;
    void Update(float deltaSeconds) override;

private:
    struct Voice {
        ClipPtr clip;  // keeps the buffer's clip alive while the source may read it
        ALuint source;
        std::unique_ptr<OpenALStream> stream;  // for a long clip
    };
    struct Buffer {
        ALuint name;
        std::weak_ptr<const AudioClip> clip;
    };

    OpenALAudioBackend(ALCdevice* device, ALCcontext* context);
    ALuint BufferFor(const ClipPtr& clip);
    bool TakeSource(ALuint& source);
    void ReleaseVoice(std::unordered_map<VoiceId, Voice>::iterator voice);
    void ReleaseSource(ALuint source);
    void DropUnusedBuffers();

    ALCdevice* device_;
    ALCcontext* context_;
    std::unordered_map<VoiceId, Voice> voices_;
    std::vector<ALuint> idleSources_;
    std::size_t sourceCount_ = 0;
    bool poolFullReported_ = false;
    std::unordered_map<std::uint64_t, Buffer> buffers_;  // by clip id
    bool paused_ = false;
};

}  // namespace rn
