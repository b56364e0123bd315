/*
 * Turns voice calls into work on OpenAL sources and buffers. StartVoice picks a shared buffer,
 * uploaded once per clip id, or an OpenALStream for a long clip, puts it on a pooled source and
 * files the result in voices_. Update refills the streams, hands the sources of ended voices back
 * to the pool and then deletes buffers whose clip is gone. Ended and stopped voices both leave
 * through ReleaseVoice, which empties the source before the stream and the clip handle go. A start
 * that fails records no voice, so later calls with that id find nothing.
 */
#include "engine/audio/OpenALAudioBackend.h"

#include "engine/core/Log.h"

#if __has_include(<AL/efx.h>)
#include <AL/efx.h>
#endif

namespace rn {
namespace {

// The browser's OpenAL has no effect extension (no efx.h) and refuses the attribute.
#if defined(ALC_MAX_AUXILIARY_SENDS)
// No effect sends: the game uses no effects, and OpenAL Soft keeps room for each send in every one
// of its 256 voices (0.75 MB for the default two).
constexpr ALCint kContextAttributes[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
#else
constexpr ALCint kContextAttributes[] = {0};
#endif

void ApplySettings(ALuint source, const VoiceSettings& settings) {
    alSourcef(source, AL_GAIN, settings.gain);
    alSourcef(source, AL_PITCH, settings.pitch);
    alSourcei(source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
}

// If the query fails, the preset AL_STOPPED stands, so the voice counts as ended and its source is
// reclaimed.
ALint StateOf(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

std::unique_ptr<OpenALAudioBackend> OpenALAudioBackend::Open(std::string& error) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        error = "OpenAL could not open the default sound device";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, kContextAttributes);
    if (!context || !alcMakeContextCurrent(context)) {
        // The message asks the device for its name, so it is built before the device is closed.
        error = "OpenAL could not set up a context on \"" +
                std::string(alcGetString(device, ALC_DEVICE_SPECIFIER)) + "\"";
        if (context) {
            alcDestroyContext(context);
        }
        alcCloseDevice(device);
        return nullptr;
    }
    alDistanceModel(AL_NONE);
    return std::unique_ptr<OpenALAudioBackend>(new OpenALAudioBackend(device, context));
}

OpenALAudioBackend::OpenALAudioBackend(ALCdevice* device, ALCcontext* context)
    : device_(device), context_(context) {}

// Order matters: releasing the voices moves every source to the idle list, deleting the sources
// frees the buffers from use, and all of it needs the context still current.
OpenALAudioBackend::~OpenALAudioBackend() {
    while (!voices_.empty()) {
        ReleaseVoice(voices_.begin());
    }
    alDeleteSources(static_cast<ALsizei>(idleSources_.size()), idleSources_.data());
    for (const auto& [id, buffer] : buffers_) {
        alDeleteBuffers(1, &buffer.name);
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

std::string OpenALAudioBackend::Describe() const {
    return std::string(alGetString(AL_RENDERER)) + " " + alGetString(AL_VERSION) + ", device \"" +
           alcGetString(device_, ALC_DEVICE_SPECIFIER) + "\"";
}

void OpenALAudioBackend::StartVoice(VoiceId id, const ClipPtr& clip, const VoiceSettings& settings) {
    if (clip->samples().empty()) {
        return;
    }
    const bool streamed = OpenALStream::Streams(*clip);
    // The buffer is settled before a source is taken, so a refused clip costs the pool nothing. 0
    // stands for "no shared buffer".
    const ALuint buffer = streamed ? 0 : BufferFor(clip);
    ALuint source = 0;
    if ((!streamed && buffer == 0) || !TakeSource(source)) {
        return;
    }
    ApplySettings(source, settings);
    std::unique_ptr<OpenALStream> stream;
    if (streamed) {
        stream = std::make_unique<OpenALStream>(source, clip, settings.loop);
        if (!stream->ok()) {
            LogWarning("audio: OpenAL refused the stream of clip \"" + clip->name() + "\"; it stays silent");
            // Empties the source before the local stream is destroyed on return, as the stream's
            // destructor requires.
            ReleaseSource(source);
            return;
        }
    } else {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    }
    alSourcePlay(source);
    // Played and then paused, so the source is in AL_PAUSED, the one state SetPaused(false)
    // resumes; a source never played would be passed over.
    if (paused_) {
        alSourcePause(source);
    }
    voices_[id] = Voice{clip, source, std::move(stream)};
}

void OpenALAudioBackend::StopVoice(VoiceId id) {
    if (auto voice = voices_.find(id); voice != voices_.end()) {
        ReleaseVoice(voice);
    }
}

void OpenALAudioBackend::SetVoiceSettings(VoiceId id, const VoiceSettings& settings) {
    if (auto voice = voices_.find(id); voice != voices_.end()) {
        ApplySettings(voice->second.source, settings);
        if (OpenALStream* stream = voice->second.stream.get()) {
            // ApplySettings has just copied the loop flag to the source. A looping source never
            // reports queued buffers as played, so Refill could not replace them; the stream does
            // the looping instead.
            alSourcei(voice->second.source, AL_LOOPING, AL_FALSE);
            stream->SetLoop(settings.loop);
        }
    }
}

bool OpenALAudioBackend::IsVoicePlaying(VoiceId id) const {
    const auto voice = voices_.find(id);
    if (voice == voices_.end()) {
        return false;
    }
    if (voice->second.stream) {
        return !voice->second.stream->Exhausted();  // a stream run dry starts again on the next Update
    }
    const ALint state = StateOf(voice->second.source);
    // A paused voice still counts as playing, since it will go on after the pause.
    return state == AL_PLAYING || state == AL_PAUSED;
}

// Sources are paused one by one rather than the whole device, so the pause works on any OpenAL and
// with every OpenAL Soft output (the wave writer breaks under a device pause).
void OpenALAudioBackend::SetPaused(bool paused) {
    if (paused == paused_) {
        return;
    }
    paused_ = paused;
    for (const auto& [id, voice] : voices_) {
        // The state is checked because a voice may have ended without Update having removed it
        // yet; alSourcePlay would start such a source again from the beginning.
        const ALint state = StateOf(voice.source);
        if (paused && state == AL_PLAYING) {
            alSourcePause(voice.source);
        } else if (!paused && state == AL_PAUSED) {
            alSourcePlay(voice.source);
        }
    }
}

// Works through the listener's gain, so each source keeps its own gain and goes on playing
// unheard.
void OpenALAudioBackend::SetMuted(bool muted) {
    alListenerf(AL_GAIN, muted ? 0.0f : 1.0f);
}

void OpenALAudioBackend::Update(float /*deltaSeconds: the device keeps its own time*/) {
    for (auto voice = voices_.begin(); voice != voices_.end();) {
        // Taken before ReleaseVoice erases the entry, which invalidates only that entry's
        // iterator.
        auto next = std::next(voice);
        OpenALStream* stream = voice->second.stream.get();
        if (stream) {
            stream->Refill(paused_);
        }
        // A stream's source also stops when its queue runs dry with sound left, so the source
        // state decides only for voices without a stream.
        if (stream ? stream->Exhausted() : StateOf(voice->second.source) == AL_STOPPED) {
            ReleaseVoice(voice);
        }
        voice = next;
    }
    // Comes after the releases, so a clip whose last handle was held by an ended voice loses its
    // buffer in the same Update.
    DropUnusedBuffers();
}

// Returns 0 when OpenAL refuses the clip. The refusal is not remembered, so the next start of that
// clip tries again.
ALuint OpenALAudioBackend::BufferFor(const ClipPtr& clip) {
    if (auto found = buffers_.find(clip->id()); found != buffers_.end()) {
        return found->second.name;
    }
    // OpenAL keeps an error until it is read; clearing it here makes the check below speak of this
    // upload only.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const auto& samples = clip->samples();
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(samples[0])), clip->sampleRate());
    if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
        LogWarning("audio: OpenAL refused clip \"" + clip->name() + "\" (" + alGetString(error) +
                   "); it stays silent");
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    buffers_[clip->id()] = Buffer{buffer, clip};
    return buffer;
}

// Reuses an idle source first and creates one only while fewer than kMaxSources exist: with 64
// busy, the 65th start gets false.
bool OpenALAudioBackend::TakeSource(ALuint& source) {
    if (!idleSources_.empty()) {
        source = idleSources_.back();
        idleSources_.pop_back();
        return true;
    }
    if (sourceCount_ < kMaxSources) {
        alGetError();
        alGenSources(1, &source);
        if (alGetError() == AL_NO_ERROR) {
            // Set once per source, as ReleaseSource leaves it alone. With the position at its
            // default of zero, the source sits on the listener.
            alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
            ++sourceCount_;
            return true;
        }
    }
    // One warning per shortage: the flag stays set until ReleaseSource gives a source back.
    if (!poolFullReported_) {
        LogWarning("audio: all " + std::to_string(sourceCount_) +
                   " OpenAL sources are busy; new sounds are skipped until one ends");
        poolFullReported_ = true;
    }
    return false;
}

void OpenALAudioBackend::ReleaseVoice(std::unordered_map<VoiceId, Voice>::iterator voice) {
    ReleaseSource(voice->second.source);
    voices_.erase(voice);  // a stream's buffers go only now, when no source holds them
}

// Stopping comes first because OpenAL refuses to change AL_BUFFER on a playing or paused source.
// Setting it to 0 detaches a shared buffer or clears a stream's whole queue.
void OpenALAudioBackend::ReleaseSource(ALuint source) {
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    idleSources_.push_back(source);
    poolFullReported_ = false;
}

void OpenALAudioBackend::DropUnusedBuffers() {
    // An expired clip has no voice left, since each voice holds a handle, so its buffer is
    // attached to no source and can be deleted.
    std::erase_if(buffers_, [](const auto& entry) {
        if (!entry.second.clip.expired()) {
            return false;
        }
        alDeleteBuffers(1, &entry.second.name);
        return true;
    });
}

}  // namespace rn
