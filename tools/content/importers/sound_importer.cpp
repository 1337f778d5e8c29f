/*
 * Turns recipes and tunes into a blob of encoded audio and a SoundClip document that points to it.
 * Import sends each file down the music or the effect path; both check the length, shape the
 * sound, set its stated loudness and encode it, with the bytes going through the build's cache.
 * The length in the document comes from the tune for music, but from the number of bytes for an
 * effect.
 */
#include <fmt/format.h>

#include <cstdint>
#include <regex>
#include <sstream>

#include "content/content_build.h"
#include "content/importers/sound_recipe.h"
#include "content/importers/tune.h"
#include "engine/audio/sound_clip.h"

namespace content {
namespace {

// Part of the cache's keys: raise it when the same source should give another result.
constexpr int Revision = 2;
constexpr double ShortestMusic = 45;
constexpr double LongestEffect = 6;
// An effect is as loud as its loudest moment; music is measured as a whole.
constexpr double MomentSeconds = 0.1;

// Applies the file's `loudness` line (`%%loudness` in a tune).
void SetStatedLoudness(Waveform& sound, const SourceFile& file, double overSeconds) {
    // The whole line must match: "%%loudness -18.5 % soft" gives -18.5, while "loudness: -20" is
    // passed over. The first line that matches decides. At most three digits before the point keep
    // std::stod from overflowing.
    static const std::regex statement(R"((?:%%)?loudness +(-?[0-9]{1,3}(?:\.[0-9]+)?)\s*(?:[#%].*)?)");
    std::istringstream lines(file.Read());
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        std::smatch found;
        if (!std::regex_match(line, found, statement)) continue;
        try {
            return sound.SetLoudness(std::stod(found[1]), overSeconds);
        } catch (const std::runtime_error& error) {
            throw engine::ValueError(file.Where(number), error.what());
        }
    }
    throw std::runtime_error("a sound states its loudness in decibels, such as 'loudness -20'");
}

std::string MakeEffect(const SourceFile& file) {
    Waveform sound = file.Path.ends_with(".abc") ? Tune(file).Render().Mono() : RenderRecipe(file);
    // Trimming comes before the check, so the limit applies to what is left. Loudness is set last,
    // on the samples that are encoded; RenderRecipe itself skips the loudness line.
    sound.TrimTail();
    if (sound.Seconds() > LongestEffect) {
        throw std::runtime_error(
            fmt::format("an effect lasts {} s at most, not {:.1f}", LongestEffect, sound.Seconds()));
    }
    SetStatedLoudness(sound, file, MomentSeconds);
    return sound.EncodeSamples();
}

std::string MakeMusic(const SourceFile& file, const Tune& tune) {
    // The tune knows its length without being rendered, so one that is too short fails before that
    // work.
    if (tune.Seconds() < ShortestMusic) {
        throw std::runtime_error(fmt::format("music lasts {} s at least, not {:.1f}", ShortestMusic, tune.Seconds()));
    }
    Waveform sound = tune.Render();
    // The seam exists only once the sound is folded, so it is checked after this, and loudness is
    // then measured over the whole loop.
    sound.FoldIntoLoop(tune.Seconds());
    sound.RefuseGapOrClickAtSeam();
    SetStatedLoudness(sound, file, sound.Seconds());
    return sound.EncodeVorbis();
}

// Makes a SoundClip of every recipe and tune. The tunes in music/ become stereo loops, all else mono effects.
class SoundImporter : public Importer {
public:
    bool Claims(const SourceFile& file) const override {
        return file.Path.ends_with(".sox") || file.Path.ends_with(".abc");
    }

    void Import(std::span<const SourceFile> files, ContentBuild& build) const override {
        build.ForEach(files, [&](const SourceFile& file) {
            // Both conditions count: a .sox recipe in music/ is still an effect, and so is an .abc
            // tune in another folder.
            const bool isMusic =
                file.Path.starts_with(build.Options().Prefix + "music/") && file.Path.ends_with(".abc");
            (isMusic ? ImportMusic : ImportEffect)(file, build);
        });
    }

private:
    static void ImportMusic(const SourceFile& file, ContentBuild& build) {
        // Made outside the cached step, because the document needs the tune's seconds even when
        // the bytes are already in the cache.
        const Tune tune(file);
        std::string bytes = build.Cached(Key("music", file), [&] { return MakeMusic(file, tune); });
        AddClip(file, build, "Vorbis", tune.Seconds(), std::move(bytes));
    }

    static void ImportEffect(const SourceFile& file, ContentBuild& build) {
        std::string bytes = build.Cached(Key("effect", file), [&] { return MakeEffect(file); });
        // Effects are 16-bit mono samples, so 2 * SampleRate bytes last one second. This has to be
        // worked out before the bytes are moved into AddClip.
        const double seconds = static_cast<double>(bytes.size() / sizeof(std::int16_t)) / engine::SampleRate;
        AddClip(file, build, "Samples", seconds, std::move(bytes));
    }

    static std::string Key(std::string_view kind, const SourceFile& file) {
        // The path is left out, so a renamed file keeps its key. The kind and the extension keep
        // equal text apart when it is rendered in different ways.
        return fmt::format("{} {} {}\n{}", kind, Revision, file.OnDisk.extension().string(), file.Read());
    }

    static void AddClip(const SourceFile& file, ContentBuild& build, const char* encoding, double seconds,
                        std::string bytes) {
        build.AddBlob(file.Path, std::move(bytes));
        build.AddDocument(
            file.Path,
            Value::Map{{"type", "SoundClip"}, {"Data", file.Path}, {"Encoding", encoding}, {"Seconds", seconds}});
    }
};
REGISTER_IMPORTER(SoundImporter);

}  // namespace
}  // namespace content
