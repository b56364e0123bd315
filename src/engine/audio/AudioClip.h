#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rn {

// A sound held in memory: mono 16-bit PCM. Clips never change once made, so any number of sources
// can share one; a source keeps its clip alive for as long as it plays it.
class AudioClip {
public:
    static constexpr int kDefaultSampleRate = 44100;

    // sampleRate must be positive.
    AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate = kDefaultSampleRate);

    const std::string& name() const { return name_; }
    const std::vector<std::int16_t>& samples() const { return samples_; }
    int sampleRate() const { return sampleRate_; }
    // Seconds at pitch 1.
    float length() const { return static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_); }
    // Unique for the whole run, so a backend can key uploaded data by it even after an address is reused.
    std::uint64_t id() const { return id_; }

private:
    std::string name_;
    std::vector<std::int16_t> samples_;
    int sampleRate_;
    std::uint64_t id_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace rn
