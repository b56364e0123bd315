/*
 * Builds clips, each taking its id from one atomic counter, so clips made on different threads
 * still differ.
 */
#include "engine/audio/AudioClip.h"

#include <atomic>

namespace rn {
namespace {

std::atomic<std::uint64_t> nextClipId{1};

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(sampleRate), id_(nextClipId++) {}

}  // namespace rn
