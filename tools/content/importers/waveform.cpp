/*
 * Holds sound as interleaved floats and does the arithmetic that readies it for the engine:
 * mixing, setting loudness, closing loops, trimming, and encoding as 16-bit samples or Vorbis.
 * Lengths in seconds go through `SamplesIn`, which gives whole frames, so cuts and folds keep the
 * channels in step. The methods that change a sound work in place, while `Mono` and the encoders
 * leave it as it is. Checks throw rather than repair, so the caller learns what to change in the
 * source.
 */
#include "content/importers/waveform.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "content/content_build.h"
#include "engine/audio/sound_clip.h"

namespace content {
namespace {

constexpr double Silence = -80;
// Leaves room for the overshoot of encoding and of playing at another pitch.
constexpr double HighestPeak = -1;
constexpr double InaudibleBelowPeak = -48;
constexpr double FadeOutSeconds = 0.01;
// A loop that is this much quieter than its whole on either side of the seam stops for a moment each time round.
constexpr double SeamGapBelowWhole = 20;
constexpr double SeamGapSeconds = 0.25;
// Across the seam a loop may step no more than this many times the largest step just before or after it...
constexpr double SeamStepRatio = 2;
constexpr double SeamNeighbourhoodSeconds = 0.005;
// ...give or take a step too small to hear.
constexpr double InaudibleStepBelowPeak = -60;

float Amplitude(double decibels) {
    return static_cast<float>(std::pow(10, decibels / 20));
}

// The view points into the vector, so it holds only until the vector is resized or destroyed.
template <class T>
std::string_view BytesOf(const std::vector<T>& values) {
    return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)};
}

}  // namespace

Waveform Waveform::Load(const std::filesystem::path& file, std::size_t channels) {
    const std::string bytes = ReadFile(file);
    Waveform sound(channels);
    // The division drops an incomplete float at the end of the file: 10 bytes give 2 samples, and
    // 8 bytes are copied.
    sound._samples.resize(bytes.size() / sizeof(float));
    if (!sound._samples.empty()) std::memcpy(sound._samples.data(), bytes.data(), BytesOf(sound._samples).size());
    return sound;
}

double Waveform::Seconds() const {
    return static_cast<double>(_samples.size() / _channels) / engine::SampleRate;
}

// Rounds to frames before multiplying by the channels, so the result never splits a frame.
std::size_t Waveform::SamplesIn(double seconds) const {
    return static_cast<std::size_t>(std::lround(seconds * engine::SampleRate)) * _channels;
}

float Waveform::Peak() const {
    float peak = 0;
    for (const float sample : _samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Slides a window over the samples, adding the one that enters and taking off the one that leaves,
// and keeps the highest sum. The sum is divided by the full window even if the sound is shorter,
// so a short sound counts as if silence followed it. `overSeconds` has to cover at least one
// frame.
double Waveform::Loudness(double overSeconds) const {
    const std::size_t window = SamplesIn(overSeconds);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < _samples.size(); ++i) {
        energy += _samples[i] * _samples[i];
        if (i >= window) energy -= _samples[i - window] * _samples[i - window];
        most = std::max(most, energy);
    }
    return 10 * std::log10(most / static_cast<double>(window));
}

void Waveform::Add(const Waveform& other) {
    // Growing first keeps the tail of the longer sound, and gives the sum below a place for each
    // sample of `other`.
    _samples.resize(std::max(_samples.size(), other._samples.size()));
    std::ranges::transform(other._samples, _samples, _samples.begin(), std::plus());
}

void Waveform::SetLoudness(double decibels, double overSeconds) {
    const double now = Loudness(overSeconds);
    // A sound of zeros measures minus infinity and stops here, before the logarithm of its peak is
    // used.
    if (std::min(now, decibels) < Silence) throw std::runtime_error("the sound is silent");
    // How far the peak would rise above `HighestPeak`. With a peak of 0.5 (-6.02 dB), a loudness
    // of -20 and -12 wanted, it would reach 1.98 dB, an excess of 2.98, and the message says 3.
    // Nothing has been scaled by then.
    const double excess = 20 * std::log10(Peak()) + decibels - now - HighestPeak;
    if (excess > 0) {
        throw std::runtime_error(fmt::format("the sound clips: lower its loudness by {}", std::ceil(excess)));
    }
    const float gain = Amplitude(decibels - now);
    for (float& sample : _samples) sample *= gain;
}

void Waveform::FoldIntoLoop(double seconds) {
    const std::size_t length = SamplesIn(seconds);
    // The remainder lets a tail longer than the loop wrap round more than once: with a length of
    // 4, samples 5 and 9 both land on 1. The length must not be zero. A sound shorter than the
    // loop is padded with silence by the resize.
    for (std::size_t i = length; i < _samples.size(); ++i) _samples[i % length] += _samples[i];
    _samples.resize(length);
}

double Waveform::LoudnessOfFrames(std::size_t first, std::size_t last) const {
    double energy = 0;
    for (std::size_t i = first * _channels; i < last * _channels; ++i) energy += _samples[i] * _samples[i];
    return 10 * std::log10(energy / static_cast<double>((last - first) * _channels));
}

void Waveform::RefuseGapOrClickAtSeam() const {
    const std::size_t frames = _samples.size() / _channels;
    const std::size_t gap = SamplesIn(SeamGapSeconds) / _channels;
    const std::size_t near = SamplesIn(SeamNeighbourhoodSeconds) / _channels;
    // Both ends have to fit without overlapping, and measuring `near` steps takes `near` + 1
    // frames at each end.
    if (frames < 2 * std::max(gap, near + 1)) throw std::runtime_error("the loop is too short to have a seam");

    const double whole = LoudnessOfFrames(0, frames);
    const double quietest = std::min(LoudnessOfFrames(0, gap), LoudnessOfFrames(frames - gap, frames));
    // A loop at -15 dB overall is refused if either end measures below -35 dB.
    if (quietest < whole - SeamGapBelowWhole) {
        throw std::runtime_error(
            fmt::format("the loop falls {:.0f} dB quiet where it meets its start: let the last bar play into the first",
                        whole - quietest));
    }

    const float inaudible = Peak() * Amplitude(InaudibleStepBelowPeak);
    for (std::size_t channel = 0; channel < _channels; ++channel) {
        const auto at = [&](std::size_t frame) { return _samples[frame * _channels + channel]; };
        float largest = 0;
        // Compares neighbouring frames inward from both ends. The step over the seam itself is
        // left out, since it is what gets judged against these.
        for (std::size_t i = 0; i < near; ++i) {
            largest =
                std::max({largest, std::abs(at(i + 1) - at(i)), std::abs(at(frames - 1 - i) - at(frames - 2 - i))});
        }
        const float seam = std::abs(at(0) - at(frames - 1));
        // With a largest step of 0.1 nearby and a peak of 0.5, the seam may step by up to 0.2 +
        // 0.0005.
        if (seam > SeamStepRatio * largest + inaudible) {
            throw std::runtime_error(fmt::format("the loop jumps by {:.0f} dB where it meets its start, which clicks",
                                                 20 * std::log10(seam)));
        }
    }
}

void Waveform::TrimTail() {
    const float audible = Peak() * Amplitude(InaudibleBelowPeak);
    std::size_t length = _samples.size();
    while (length > 0 && std::abs(_samples[length - 1]) < audible) --length;
    // Rounds up to a whole frame: in stereo, 7 samples left become 8.
    _samples.resize((length + _channels - 1) / _channels * _channels);

    const std::size_t fade = std::min(SamplesIn(FadeOutSeconds), _samples.size());
    // Runs backwards from the last sample, which becomes 0; with a fade of 4 the ones before it
    // are scaled by 0.25, 0.5 and 0.75. A sound shorter than the fade is faded over its whole
    // length.
    for (std::size_t i = 0; i < fade; ++i) _samples.rbegin()[i] *= static_cast<float>(i) / static_cast<float>(fade);
}

Waveform Waveform::Mono() const {
    Waveform mono;
    mono._samples.resize(_samples.size() / _channels);
    for (std::size_t i = 0; i < mono._samples.size() * _channels; ++i) {
        // Dividing before adding makes this the mean of the channels, so the result cannot peak
        // higher than the source.
        mono._samples[i / _channels] += _samples[i] / static_cast<float>(_channels);
    }
    return mono;
}

std::string Waveform::EncodeSamples() const {
    std::vector<std::int16_t> whole;
    // Samples have to lie between -1 and 1 to fit: 0.5 becomes 16383.5, which rounds to 16384.
    for (const float sample : _samples) whole.push_back(static_cast<std::int16_t>(std::lround(sample * INT16_MAX)));
    return std::string(BytesOf(whole));
}

std::string Waveform::EncodeVorbis() const {
    const ScratchDirectory scratch;
    const std::filesystem::path raw = scratch.Path() / "sound.f32";
    const std::filesystem::path encoded = scratch.Path() / "sound.ogg";
    WriteFile(raw, BytesOf(_samples));
    // The raw input has no header, so sox is told its rate and channels. `-R` makes sox
    // repeatable, so that the same sound does not encode differently by chance.
    RunProgram({"sox", "-R", "-r", std::to_string(engine::SampleRate), "-c", std::to_string(_channels), raw, "-C", "3",
                encoded});
    return ReadFile(encoded);
}

}  // namespace content
