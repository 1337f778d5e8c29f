/*
 * Turns an .abc tune into MIDI with abc2midi, works out from the MIDI bytes how long it lasts, and
 * plays it through fluidsynth into a `Waveform`. Constructing a `Tune` does the first two in a
 * fixed order: the source is searched for directives that read other files, then converted, then
 * measured. `Render` later reads the MIDI file that the constructor left in the scratch directory.
 * A forbidden directive or a complaint from abc2midi is thrown as a `ValueError` at a line of the
 * source.
 */
#include "content/importers/tune.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <set>
#include <sstream>

#include "engine/audio/sound_clip.h"
#include "engine/platform/process.h"

namespace content {
namespace {

constexpr const char* SoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";

// Finds how long a MIDI file from abc2midi plays. That program writes the status byte of every event.
class MidiLength {
public:
    explicit MidiLength(std::string bytes) : _bytes(std::move(bytes)) {
        // The header ends with the two-byte count of ticks per quarter note, so once that is read
        // `_next` stands on the first track.
        _next = TicksPerQuarterOffset;
        _ticksPerQuarter = Number(2);
        while (_next < _bytes.size()) ReadTrack();
    }

    double Seconds() const {
        // The set drops repeats, so the same tempo given twice passes, while no tempo or two
        // different ones throw.
        if (_microsecondsPerQuarter.size() != 1) throw std::runtime_error("a tune has one tempo throughout");
        // Tracks end a few ticks after their last bar.
        const double quarters = std::round(4.0 * _longestTrack / _ticksPerQuarter) / 4;
        // At 480 ticks a quarter, 7685 ticks are 64.04 sixteenths, which round to 64, or 16
        // quarters; at 500000 microseconds each that is 8 seconds.
        return quarters * *_microsecondsPerQuarter.begin() / 1e6;
    }

private:
    static constexpr std::size_t TicksPerQuarterOffset = 12;
    static constexpr unsigned ProgramChange = 0xc0, ChannelPressure = 0xd0, Meta = 0xff, SetTempo = 0x51;

    unsigned Number(int bytes) {
        unsigned number = 0;
        for (int i = 0; i < bytes; ++i) number = number << 8 | static_cast<unsigned char>(_bytes.at(_next++));
        return number;
    }

    // Seven bits a byte, highest first, with the top bit set while more bytes follow: 0x83 0x60 is
    // 3 * 128 + 96 = 480.
    unsigned VariableNumber() {
        for (unsigned number = 0;;) {
            const unsigned byte = Number(1);
            number = number << 7 | (byte & 0x7f);
            if (byte < 0x80) return number;
        }
    }

    void ReadTrack() {
        _next += std::string_view("MTrk").size();
        const std::size_t size = Number(4);
        unsigned ticks = 0;
        for (const std::size_t end = _next + size; _next < end;) {
            ticks += VariableNumber();
            ReadEvent();
        }
        // Tracks play side by side, so the longest one sets the length.
        _longestTrack = std::max(_longestTrack, ticks);
    }

    void ReadEvent() {
        const unsigned status = Number(1);
        if (status != Meta) {
            const unsigned kind = status & 0xf0;
            _next += kind == ProgramChange || kind == ChannelPressure ? 1 : 2;
            return;
        }
        const unsigned type = Number(1);
        const unsigned size = VariableNumber();
        if (type == SetTempo) {
            _microsecondsPerQuarter.insert(Number(3));
        } else {
            _next += size;
        }
    }

    std::string _bytes;
    std::size_t _next = 0;
    unsigned _ticksPerQuarter = 0;
    unsigned _longestTrack = 0;
    std::set<unsigned> _microsecondsPerQuarter;
};

void RefuseOtherFiles(const SourceFile& file) {
    static const std::regex readsAFile("abc-include|MIDI.*ptstress");
    std::istringstream lines(file.Read());
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        if (std::regex_search(line, readsAFile)) {
            throw engine::ValueError(file.Where(number), "a tune cannot read another file");
        }
    }
}

void ConvertToMidi(const SourceFile& file, const std::filesystem::path& midi) {
    static const std::regex complaint("(?:Error|Warning)(?: in line-char ([0-9]+)-[0-9]+)? *: *(.*)");
    engine::ChildProcess program({"abc2midi", std::filesystem::absolute(file.OnDisk), "-o", midi},
                                 engine::ChildProcess::Errors::WithOutput);
    const std::string output = program.ReadToEnd();
    if (std::smatch found; std::regex_search(output, found, complaint)) {
        throw engine::ValueError(file.Where(found[1].matched ? std::stoi(found[1]) : 1), found[2].str());
    }
    if (program.Wait() != 0 || !std::filesystem::exists(midi)) throw std::runtime_error("abc2midi failed: " + output);
}

}  // namespace

Tune::Tune(const SourceFile& file) {
    RefuseOtherFiles(file);
    ConvertToMidi(file, _midi);
    _seconds = MidiLength(ReadFile(_midi)).Seconds();
}

Waveform Tune::Render() const {
    if (!std::filesystem::exists(SoundFont)) {
        throw std::runtime_error(fmt::format("there is no {}: install musescore-general-soundfont-small", SoundFont));
    }
    // Raw floats carry no header, so the rate asked for here has to be the engine's, and `Load`
    // has to be told of the two channels.
    const std::filesystem::path output = _scratch.Path() / "tune.f32";
    // The empty command file keeps the user's own settings out of the result.
    RunProgram({"fluidsynth", "-niq", "-f", "/dev/null", "-o", "synth.dynamic-sample-loading=1", "-o",
                "synth.reverb.room-size=0.5", "-r", std::to_string(engine::SampleRate), "-O", "float", "-T", "raw",
                "-F", output, SoundFont, _midi});
    return Waveform::Load(output, 2);
}

}  // namespace content
