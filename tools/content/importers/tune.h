#pragma once

#include "content/content_build.h"
#include "content/importers/waveform.h"

namespace content {

// An .abc tune, turned into MIDI. Whatever abc2midi so much as warns of is an error.
class Tune {
public:
    explicit Tune(const SourceFile& file);

    // To the end of the last bar.
    double Seconds() const { return _seconds; }
    // In stereo, and longer than `Seconds` by the time that the last notes take to die away.
    Waveform Render() const;

private:
    ScratchDirectory _scratch;
    std::filesystem::path _midi = _scratch.Path() / "tune.mid";
    double _seconds = 0;
};

}  // namespace content
