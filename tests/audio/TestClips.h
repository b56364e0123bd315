#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"

namespace rn::test {

// A silent clip of the given length at 44.1 kHz.
inline ClipPtr MakeClip(const std::string& name, float seconds) {
    const auto count = static_cast<std::size_t>(seconds * AudioClip::kDefaultSampleRate);
    return std::make_shared<AudioClip>(name, std::vector<std::int16_t>(count, 0));
}

// Advances audio time in frames of 1/60 s, as the engine loop would.
inline void AdvanceAudio(float seconds) {
    constexpr float kFrame = 1.0f / 60.0f;
    for (float done = 0.0f; done + kFrame / 2 < seconds; done += kFrame) {
        AudioSystem::Get().Update(kFrame);
    }
}

}  // namespace rn::test
