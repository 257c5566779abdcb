#pragma once

// Synthesized clips and music, encoded as MP3 (the names the tables give end in ".mp3", and
// the mixer picks its decoder by that ending). Same name, same bytes.

#include <string>
#include <vector>

namespace artgen {

// Mono samples in -1..1 at kSampleRate for the sound of that file name: a short clip, or a
// loop of a few bars for music.
std::vector<float> synthesize(const std::string& path, bool music);

// MP3 bytes of the samples (constant bit rate, no tag frames). Throws std::runtime_error.
std::vector<unsigned char> encodeMp3(const std::vector<float>& samples);

inline constexpr int kSampleRate = 22050;

}  // namespace artgen
