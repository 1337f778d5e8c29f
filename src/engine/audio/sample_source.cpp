/*
 * Reads sound data as stereo frames, one at a time, from either raw 16-bit samples or Ogg Vorbis.
 * Open picks the reader by encoding. Both read the given bytes in place, so these must outlive the
 * source.
 */
#include "engine/audio/sample_source.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <array>
#include <cstring>

namespace engine {
namespace {

// Maps the lowest 16-bit sample to exactly -1 and the highest to just under 1.
constexpr float FullScale = 32768;

class RawSource : public SampleSource {
public:
    explicit RawSource(std::string_view bytes) : _bytes(bytes) {}

    std::optional<Vec2> Next() override {
        std::int16_t sample = 0;
        // An odd byte at the end is ignored.
        if (_offset + sizeof sample > _bytes.size()) return std::nullopt;
        // Copied because the bytes need not be aligned for a 16-bit read.
        std::memcpy(&sample, _bytes.data() + _offset, sizeof sample);
        _offset += sizeof sample;
        // There is one channel, and it goes to both sides.
        return Vec2(sample / FullScale);
    }
    void Rewind() override { _offset = 0; }

private:
    std::string_view _bytes;
    std::size_t _offset = 0;
};

class VorbisSource : public SampleSource {
public:
    explicit VorbisSource(std::string_view bytes)
        : _decoder(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                          static_cast<int>(bytes.size()), nullptr, nullptr),
                   &stb_vorbis_close) {
        if (!_decoder) throw std::runtime_error("The music is not Ogg Vorbis");
    }

    std::optional<Vec2> Next() override {
        if (_next == _filled) {
            // The size passed in counts single samples, but the answer counts frames, hence the
            // doubling below. One call fills at most 1024 frames.
            const int frames = stb_vorbis_get_samples_short_interleaved(_decoder.get(), 2, _samples.data(),
                                                                        static_cast<int>(_samples.size()));
            _filled = static_cast<std::size_t>(frames) * 2;
            _next = 0;
            // Both marks are 0 by now, so a further call asks the decoder again rather than
            // reading old samples.
            if (frames == 0) return std::nullopt;
        }
        _next += 2;
        return Vec2(_samples[_next - 2], _samples[_next - 1]) / FullScale;
    }
    void Rewind() override {
        stb_vorbis_seek_start(_decoder.get());
        // Without emptying the buffer, the rest of the old block would play before the beginning.
        _next = _filled = 0;
    }

private:
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> _decoder;
    std::array<short, 2048> _samples{};
    std::size_t _next = 0;
    std::size_t _filled = 0;
};

}  // namespace

std::unique_ptr<SampleSource> SampleSource::Open(SoundEncoding encoding, std::string_view bytes) {
    if (encoding == SoundEncoding::Vorbis) return std::make_unique<VorbisSource>(bytes);
    return std::make_unique<RawSource>(bytes);
}

}  // namespace engine
