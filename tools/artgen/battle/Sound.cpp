/*
 * Synthesises sounds as mono float samples from a file's name and encodes them as MP3 with LAME.
 * synthesize reduces the path to its base name; then music builds an eight-bar loop, or clip picks
 * a recipe by the words in the name. Both mix notes and noise into a Track, scale it to a chosen
 * peak and return its samples, ready for encodeMp3. Random choices come from Dice seeded by a hash
 * of the name, so the same name gives the same samples.
 */
#include "Sound.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Draw.h"

namespace artgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The folder is cut off before the dot is searched, so a dot in a folder name does no harm:
// "sound/cast-fire.mp3" gives "cast-fire".
std::string baseName(const std::string& path) {
    const auto slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

bool has(const std::string& name, const char* word) { return name.find(word) != std::string::npos; }

// The seed picks keys, melodies, noise and some pitches, so a change to this hash changes how the
// sounds come out.
unsigned seedOf(const std::string& name) {
    unsigned h = 2166136261u;
    for (const unsigned char c : name) h = (h ^ c) * 16777619u;
    return h;
}

enum class Wave { Sine, Triangle, Saw, Square, Bell };

// The phase counts cycles, not radians, and its whole part is dropped: 3.25 becomes 0.25, where
// the sine is at 1 and the saw at -0.5.
double wave(Wave w, double phase) {
    const double p = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine: return std::sin(2 * kPi * p);
        case Wave::Triangle: return 4 * std::abs(p - 0.5) - 1;
        case Wave::Saw: return 2 * p - 1;
        case Wave::Square: return p < 0.5 ? 0.7 : -0.7;
        case Wave::Bell:
            return 0.7 * std::sin(2 * kPi * p) + 0.3 * std::sin(2 * kPi * p * 2.76);
    }
    return 0;
}

// A mixing buffer of fixed length. Sounds are added on top of one another and what runs past the
// end is cut off. Sums may exceed 1 until normalise is called.
struct Track {
    std::vector<float> samples;
    explicit Track(double seconds)
        : samples(static_cast<std::size_t>(seconds * kSampleRate), 0.0f) {}

    // A note from `at` for `length` seconds, frequency gliding from f0 to f1, with a short
    // attack and an exponential decay.
    void note(double at, double length, double f0, double f1, Wave w, double gain,
              double decay = 6, double vibrato = 0) {
        const auto start = static_cast<std::size_t>(at * kSampleRate);
        const auto count = static_cast<std::size_t>(length * kSampleRate);
        // The phase is summed sample by sample because the frequency changes during the note;
        // multiplying the current frequency by the time would bend the glide.
        double phase = 0;
        for (std::size_t i = 0; i < count && start + i < samples.size(); ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            const double k = t / length;
            // Vibrato swings six times a second by a share of f0: at 330 Hz a value of 0.04 moves
            // the pitch by about 13 Hz either way.
            const double f = f0 + (f1 - f0) * k + vibrato * std::sin(2 * kPi * 6 * t) * f0;
            phase += f / kSampleRate;
            // The 5 ms rise and 10 ms fall bring the note in from zero and back towards it, which
            // avoids clicks at its edges.
            const double attack = std::min(1.0, t / 0.005);
            const double release = std::min(1.0, (length - t) / 0.01);
            const double env = attack * release * std::exp(-decay * t);
            samples[start + i] += static_cast<float>(gain * env * wave(w, phase));
        }
    }

    // Noise, low-passed by `smoothness` (0 bright .. 0.98 dull).
    void noise(double at, double length, double gain, double smoothness, double decay,
               unsigned seed) {
        // The noise has its own generator, so adding or removing it does not shift the draws that
        // shape a melody.
        Dice d(seed);
        const auto start = static_cast<std::size_t>(at * kSampleRate);
        const auto count = static_cast<std::size_t>(length * kSampleRate);
        double y = 0;
        for (std::size_t i = 0; i < count && start + i < samples.size(); ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            // A one-pole low-pass filter: at 0.6, each value is 60% of the previous one plus 40%
            // of a new random one. Smoothing lowers the level, and the last factor below raises it
            // again, here by 2.8.
            y = smoothness * y + (1 - smoothness) * d.range(-1, 1);
            const double release = std::min(1.0, (length - t) / 0.01);
            samples[start + i] += static_cast<float>(gain * release * std::exp(-decay * t) * y *
                                                     (1 + smoothness * 3));
        }
    }

    // Scales the loudest sample to the peak. It belongs after the last note or noise, because
    // later additions would not be scaled. A silent track is left alone, which avoids dividing by
    // zero.
    void normalise(double peak) {
        float top = 0;
        for (const float s : samples) top = std::max(top, std::abs(s));
        if (top <= 0) return;
        const float k = static_cast<float>(peak / top);
        for (float& s : samples) s *= k;
    }
};

// The voice of an element: f is its base frequency in Hz, and wobble is passed to note as the
// vibrato depth.
struct Timbre {
    double f;
    Wave wave;
    double crackle;  // noise share
    double wobble;
};

Timbre timbreOf(const std::string& element, unsigned seed) {
    if (element == "fire") return {220, Wave::Saw, 0.5, 0};
    if (element == "water") return {330, Wave::Sine, 0.1, 0.04};
    if (element == "ice") return {880, Wave::Bell, 0.05, 0};
    if (element == "electric" || element == "lightning") return {440, Wave::Square, 0.4, 0.02};
    if (element == "poison") return {150, Wave::Saw, 0.15, 0.08};
    if (element == "dark") return {110, Wave::Saw, 0.2, 0.01};
    if (element == "light") return {660, Wave::Triangle, 0.05, 0};
    if (element == "cure") return {520, Wave::Sine, 0.02, 0.01};
    // The last character counts as a digit from 1, so "phy1" gives 90 Hz and "phy3" gives 150 Hz.
    if (has(element, "phy")) return {90.0 + 30 * (element.back() - '1'), Wave::Sine, 0.6, 0};
    // Other elements, the empty one included, get a steady pitch from 200 to 599 Hz out of the
    // name's seed.
    return {200.0 + seed % 400, Wave::Triangle, 0.2, 0};
}

// Equal temperament with note 69 at 440 Hz; twelve steps double the frequency, so 81 is 880 Hz.
double midi(int note) { return 440 * std::pow(2.0, (note - 69) / 12.0); }

std::vector<float> music(const std::string& name) {
    // The order of draws is part of the tune: key, progression, then the melody step by step. An
    // extra draw in between changes what follows it.
    Dice d(seedOf(name));
    const bool calm = has(name, "login") || has(name, "choose");
    const bool battle = has(name, "fight") || has(name, "battle");
    const double bpm = calm ? 84 : battle ? 132 : 108;
    const double beat = 60 / bpm;
    const int bars = 8;
    // Eight bars of four beats: at 132 beats a minute a beat lasts about 0.45 s and the whole loop
    // about 14.5 s.
    Track track(bars * 4 * beat);
    const int key = 55 + d.pick(7);
    // Chord roots (scale degrees of a major key) of a loop of four bars, played twice.
    const int progressions[4][4] = {{0, 7, 9, 5}, {0, 5, 7, 7}, {9, 5, 0, 7}, {0, 9, 5, 7}};
    // The roots are counted in semitones above the key, so they can be added to a note number
    // directly.
    const auto& roots = progressions[d.pick(4)];
    const int scale[7] = {0, 2, 4, 5, 7, 9, 11};
    for (int bar = 0; bar < bars; ++bar) {
        const int root = key + roots[bar % 4] - (battle ? 12 : 0);
        // Nine semitones up is the sixth degree of a major key, whose chord is minor, so its third
        // is 3 semitones instead of 4.
        const bool minor = roots[bar % 4] == 9;
        const int third = minor ? 3 : 4;
        const double at = bar * 4 * beat;
        // Pad and bass.
        for (const int n : {root, root + third, root + 7})
            track.note(at, 4 * beat, midi(n), midi(n), Wave::Triangle, 0.10, 0.4);
        for (int b = 0; b < 4; ++b) {
            track.note(at + b * beat, beat * 0.9, midi(root - 12), midi(root - 12), Wave::Sine,
                       battle ? 0.35 : 0.25, 3);
            // The seed differs from beat to beat, so the 32 drum hits are not copies of one
            // another.
            if (battle) track.noise(at + b * beat, 0.08, 0.25, 0.3, 40, seedOf(name) + bar * 4 + b);
        }
        // Melody: eighth notes on the chord and the scale.
        for (int s = 0; s < 8; ++s) {
            // Leaves a rest in about a third of the places when calm, otherwise in a fifth. A rest
            // uses one draw and skips the draws for pitch and octave.
            if (d.pick(calm ? 3 : 5) == 0) continue;
            const int step = d.pick(7);
            const int octave = 12 + (d.pick(3) == 0 ? 12 : 0);
            const int n = key + scale[step] + octave;
            // Calm notes last 1.8 times their slot and overlap the next one; the others stop at
            // 0.9 and leave a small gap.
            track.note(at + s * beat / 2, beat / 2 * (calm ? 1.8 : 0.9), midi(n), midi(n),
                       calm ? Wave::Sine : Wave::Bell, 0.18, calm ? 2 : 4);
        }
    }
    track.normalise(0.7);
    return track.samples;
}

// The tests run from top to bottom and the first word found decides, so their order matters: a
// name with both "click" and "fail" must reach the fail branch before the plain click.
std::vector<float> clip(const std::string& name) {
    const unsigned seed = seedOf(name);
    const auto dash = name.find('-');
    const std::string element = dash == std::string::npos ? "" : name.substr(dash + 1);
    if (has(name, "cast")) {
        const Timbre t = timbreOf(element, seed);
        Track track(0.6);
        // A cast rises: fire glides from 220 to 550 Hz, with a sine above it from 330 to 770 Hz.
        track.note(0, 0.55, t.f, t.f * 2.5, t.wave, 0.5, 3, t.wobble);
        track.note(0.05, 0.5, t.f * 1.5, t.f * 3.5, Wave::Sine, 0.25, 4);
        track.noise(0, 0.5, t.crackle, 0.6, 5, seed);
        track.normalise(0.8);
        return track.samples;
    }
    if (has(name, "hit")) {
        const Timbre t = timbreOf(element, seed);
        Track track(0.4);
        track.noise(0, 0.3, 0.6 + t.crackle, 0.5, 14, seed);
        // A hit falls instead: fire drops from 264 to 110 Hz, over a low thump from 70 to 45 Hz.
        track.note(0, 0.3, t.f * 1.2, t.f * 0.5, t.wave, 0.6, 10, t.wobble);
        track.note(0, 0.15, 70, 45, Wave::Sine, 0.7, 18);
        track.normalise(0.85);
        return track.samples;
    }
    if (has(name, "fail")) {
        const bool tap = has(name, "click");
        Track track(tap ? 0.25 : 1.4);
        const int notes[3] = {67, 63, 60};
        // The short click form plays the first two notes an octave lower; the long form plays
        // three falling notes.
        for (int i = 0; i < (tap ? 2 : 3); ++i) {
            const double step = tap ? 0.09 : 0.35;
            track.note(i * step, tap ? 0.12 : 0.9, midi(notes[i] - (tap ? 12 : 0)),
                       midi(notes[i] - (tap ? 12 : 0)) * 0.98, tap ? Wave::Square : Wave::Saw,
                       0.4, tap ? 12 : 2.5);
        }
        track.normalise(0.75);
        return track.samples;
    }
    if (has(name, "click")) {
        Track track(0.08);
        track.note(0, 0.06, 1400, 900, Wave::Sine, 0.8, 60);
        track.noise(0, 0.02, 0.3, 0.2, 120, seed);
        track.normalise(0.7);
        return track.samples;
    }
    if (has(name, "victory")) {
        Track track(1.6);
        const int notes[5] = {60, 64, 67, 72, 76};
        // The last note starts at 0.56 s and lasts 1 s, so it ends just inside the 1.6 s track.
        for (int i = 0; i < 5; ++i)
            track.note(i * 0.14, i == 4 ? 1.0 : 0.3, midi(notes[i]), midi(notes[i]), Wave::Bell,
                       0.4, i == 4 ? 2 : 6);
        for (const int n : {60, 64, 67})
            track.note(0.7, 0.9, midi(n), midi(n), Wave::Triangle, 0.2, 2);
        track.normalise(0.8);
        return track.samples;
    }
    if (has(name, "up")) {
        Track track(1.0);
        for (int i = 0; i < 6; ++i) {
            // The factor alternates between 3 and 4, which gives the notes 64, 68, 70, 76, 76 and
            // 84.
            const int n = 64 + i * (i % 2 == 0 ? 3 : 4);
            track.note(i * 0.08, 0.4, midi(n), midi(n), Wave::Bell, 0.35, 6);
        }
        track.note(0.5, 0.5, midi(88), midi(88), Wave::Sine, 0.2, 5, 0.01);
        track.normalise(0.8);
        return track.samples;
    }
    if (has(name, "gold") || has(name, "item") || has(name, "completed") || has(name, "xunbao")) {
        Track track(0.6);
        // The first note lies between 76 and 80 by the seed; the second follows a fifth higher.
        const int first = 76 + static_cast<int>(seed % 5);
        track.note(0, 0.3, midi(first), midi(first), Wave::Bell, 0.45, 8);
        track.note(0.1, 0.45, midi(first + 7), midi(first + 7), Wave::Bell, 0.45, 6);
        track.normalise(0.75);
        return track.samples;
    }
    if (has(name, "cut") || has(name, "equip")) {
        Track track(0.3);
        track.noise(0, 0.25, 0.8, has(name, "equip") ? 0.7 : 0.3, 10, seed);
        track.note(0, 0.2, has(name, "equip") ? 300 : 1800, has(name, "equip") ? 200 : 600,
                   Wave::Triangle, 0.3, 12);
        track.normalise(0.7);
        return track.samples;
    }
    if (has(name, "start")) {
        Track track(1.2);
        // Three drum beats at 0, 0.18 and 0.36 s lead into the chord at 0.55 s.
        for (int i = 0; i < 3; ++i) {
            track.note(i * 0.18, 0.2, 80, 50, Wave::Sine, 0.8, 14);
            track.noise(i * 0.18, 0.1, 0.4, 0.5, 25, seed + i);
        }
        for (const int n : {55, 62, 67})
            track.note(0.55, 0.6, midi(n), midi(n), Wave::Saw, 0.2, 2.5);
        track.normalise(0.8);
        return track.samples;
    }
    // Anything else: a bell of its own pitch.
    Track track(0.5);
    const int n = 64 + static_cast<int>(seed % 12);
    track.note(0, 0.45, midi(n), midi(n), Wave::Bell, 0.5, 6);
    track.normalise(0.7);
    return track.samples;
}

}  // namespace

// The flag alone chooses between a loop and a clip; the name then shapes the result.
std::vector<float> synthesize(const std::string& path, bool isMusic) {
    const std::string name = baseName(path);
    return isMusic ? music(name) : clip(name);
}

// The settings must be made between lame_init and lame_init_params, which puts them into effect.
// Each failure after lame_init closes the encoder before throwing, so the handle does not leak.
std::vector<unsigned char> encodeMp3(const std::vector<float>& samples) {
    lame_global_flags* lame = lame_init();
    if (lame == nullptr) throw std::runtime_error("lame_init failed");
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_in_samplerate(lame, kSampleRate);
    lame_set_out_samplerate(lame, kSampleRate);
    lame_set_brate(lame, 64);
    lame_set_VBR(lame, vbr_off);
    lame_set_quality(lame, 5);
    // The tag frame would have to be filled in at the start of the stream after encoding; the
    // bytes are returned as they come, so it is turned off.
    lame_set_bWriteVbrTag(lame, 0);
    if (lame_init_params(lame) < 0) {
        lame_close(lame);
        throw std::runtime_error("lame_init_params failed");
    }
    // Leaves 1.25 bytes a sample plus 7200 for encoding, and 16384 more for the flush: 22050
    // samples give a buffer of 51146 bytes.
    std::vector<unsigned char> out(samples.size() * 5 / 4 + 7200 + 16384);
    const int n = static_cast<int>(samples.size());
    // LAME takes a left and a right buffer, so the mono samples are passed twice. Float input is
    // expected between -1 and 1, which the normalised tracks keep to.
    int written = lame_encode_buffer_ieee_float(lame, samples.data(), samples.data(), n,
                                                out.data(), static_cast<int>(out.size()));
    if (written < 0) {
        lame_close(lame);
        throw std::runtime_error("lame encode failed");
    }
    // Writes the frames LAME still holds behind the bytes already written. Without it the end of
    // the sound would be lost, and it must come before lame_close frees the encoder.
    const int tail = lame_encode_flush(lame, out.data() + written,
                                       static_cast<int>(out.size()) - written);
    lame_close(lame);
    if (tail < 0) throw std::runtime_error("lame flush failed");
    out.resize(static_cast<std::size_t>(written + tail));
    return out;
}

}  // namespace artgen
