#include "content/importers/sound_recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>

#include "engine/audio/sound_clip.h"

namespace content {
namespace {

using Words = std::vector<std::string>;

// Only effects that take no file, so that a recipe cannot read or write anything.
bool IsEffect(const std::string& word) {
    static const std::set<std::string> effects = {"synth",    "fade",      "gain",    "pad",     "lowpass", "highpass",
                                                  "bandpass", "equalizer", "tremolo", "bend",    "echo",    "overdrive",
                                                  "flanger",  "phaser",    "reverb",  "reverse", "repeat",  "trim"};
    return effects.contains(word);
}

// A wave, a way to combine waves, a fade's shape, or a number or note or a sweep between two.
bool IsArgument(const std::string& word) {
    static const std::regex argument(
        "sine|square|triangle|sawtooth|trapezium|pluck|(white|pink|brown)noise|mix|amod|fmod|[qhtlp]|"
        "(-?[0-9.]+[kqh]?|[A-G][#b]?[0-9])([-:/+,]-?([0-9.]+k?|[A-G][#b]?[0-9]))*");
    return std::regex_match(word, argument);
}

void CheckLayer(const Words& words) {
    for (const std::string& word : words) {
        if (!IsEffect(word) && !IsArgument(word)) {
            throw std::runtime_error(fmt::format("'{}' is not a word that a recipe may use", word));
        }
    }
    // Without a length, sox would go on for ever.
    if (words.size() < 3 || words[0] != "synth" || std::atof(words[1].c_str()) <= 0) {
        throw std::runtime_error("a layer begins with synth, its seconds and a wave");
    }
}

Waveform RenderLayer(Words words) {
    CheckLayer(words);
    // Waves are made at full scale, where any filter would clip them.
    words.insert(std::find_if(words.begin() + 1, words.end(), IsEffect), {"gain", "-12"});

    const ScratchDirectory scratch;
    const std::filesystem::path output = scratch.Path() / "layer.f32";
    words.insert(words.begin(), {"sox", "-R", "-r", std::to_string(engine::SampleRate), "-c", "1", "-n", output});
    if (RunProgram(words).find("clipped") != std::string::npos) throw std::runtime_error("the layer clips");
    return Waveform::Load(output, 1);
}

Words WordsBeforeComment(const std::string& line) {
    std::istringstream stream(line);
    Words words;
    for (std::string word; stream >> word && !word.starts_with('#');) words.push_back(word);
    return words;
}

}  // namespace

Waveform RenderRecipe(const SourceFile& file) {
    Waveform mix;
    std::istringstream lines(file.Read());
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        const Words words = WordsBeforeComment(line);
        if (words.empty() || words.front() == "loudness") continue;
        try {
            mix.Add(RenderLayer(words));
        } catch (const std::runtime_error& error) {
            throw engine::ValueError(file.Where(number), error.what());
        }
    }
    return mix;
}

}  // namespace content
