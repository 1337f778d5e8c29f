#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace content {

// Sound being worked on, at the engine's rate. Full scale is 1; levels are decibels below that.
class Waveform {
public:
    explicit Waveform(std::size_t channels = 1) : _channels(channels) {}
    // Reads a file of bare 32-bit floats.
    static Waveform Load(const std::filesystem::path& file, std::size_t channels);

    double Seconds() const;
    // The mean power of the loudest stretch of that length.
    double Loudness(double overSeconds) const;

    // Mixes in a sound with as many channels, from the start.
    void Add(const Waveform& other);
    // Throws if there is nothing to hear, or if the peaks would clip.
    void SetLoudness(double decibels, double overSeconds);
    // Cuts to that length, and lays what rang on past the end over the start.
    void FoldIntoLoop(double seconds);
    // Throws if a loop would fall quiet or jump where its end meets its start.
    void RefuseGapOrClickAtSeam() const;
    // Drops the end that is too quiet to hear, and fades out what is left.
    void TrimTail();
    Waveform Mono() const;

    std::string EncodeSamples() const;
    std::string EncodeVorbis() const;

private:
    std::size_t SamplesIn(double seconds) const;
    float Peak() const;
    // The mean power of the frames from `first` up to `last`, in decibels.
    double LoudnessOfFrames(std::size_t first, std::size_t last) const;

    std::size_t _channels;
    // The channels take turns.
    std::vector<float> _samples;
};

}  // namespace content
