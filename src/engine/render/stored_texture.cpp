#include "engine/render/stored_texture.h"

#include <malloc.h>

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/core/mapped_file.h"
#include "engine/core/per_run.h"
#include "engine/platform/screen.h"
#include "engine/render/bitmap_unpacker.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/scene/assets.h"

namespace engine {
namespace {

constexpr int WidestSmallScreen = 720;
// A page is sent in strips that stay in the processor's cache, and can be halved for every level.
constexpr int StripRows = 4 << StoredTexture::MipLevels;
// About 27 MB with the smaller levels: room for a window's pages besides the board's, while the pictures of the
// screens that were left go. Pages in use are kept whatever they add up to.
constexpr std::size_t PixelBudget = 5'000'000;
constexpr int FramesUntilIdle = 30;

std::vector<StoredTexture*> instances;
PerRun<bool> keepsOnlyThoseDrawnNext;
PerRun<std::vector<const StoredTexture*>> residentAtLastMomentsEnd;

Color32 Average(Color32 a, Color32 b, Color32 c, Color32 d) {
    // Two channels at a time, each with a spare byte above it.
    constexpr std::uint32_t EvenBytes = 0x00ff00ff;
    std::uint32_t even = 0x00020002;
    std::uint32_t odd = 0x00020002;
    for (const Color32 pixel : {a, b, c, d}) {
        even += std::bit_cast<std::uint32_t>(pixel) & EvenBytes;
        odd += std::bit_cast<std::uint32_t>(pixel) >> 8 & EvenBytes;
    }
    return std::bit_cast<Color32>((even >> 2 & EvenBytes) | (odd >> 2 & EvenBytes) << 8);
}

Bitmap Halved(const Bitmap& source) {
    Bitmap half(source.Width() / 2, source.Height() / 2);
    for (int y = 0; y < half.Height(); ++y) {
        const Color32* lower = &source.At(0, 2 * y);
        const Color32* upper = &source.At(0, 2 * y + 1);
        Color32* row = &half.At(0, y);
        for (int x = 0; x < half.Width(); ++x) {
            row[x] = Average(lower[2 * x], lower[2 * x + 1], upper[2 * x], upper[2 * x + 1]);
        }
    }
    return half;
}

BitmapUnpacker Open(const std::string& blob, int width, int height) {
    BitmapUnpacker unpacker(Assets::Blob(blob));
    if (unpacker.Width() != width || unpacker.Height() != height) {
        throw std::runtime_error(blob + " is not of the size listed; rebuild the content");
    }
    return unpacker;
}

}  // namespace

BOOST_DESCRIBE_ENUM(TextureWrap, Clamp, Repeat)
REGISTER_TYPE(StoredTexture);

StoredTexture::StoredTexture() : Texture(0, 0, TextureWrap::Clamp) {
    instances.push_back(this);
}

StoredTexture::~StoredTexture() {
    std::erase(instances, this);
}

void StoredTexture::Describe(Fields& f) {
    f("Blob", _blob)("Width", _width)("Height", _height)("Wrap", _wrap)("IsFine", _isFine)("HalvedUpTo", _halvedUpTo);
}

void StoredTexture::ReleaseUnused() {
    if (std::exchange(*keepsOnlyThoseDrawnNext, false)) ReleaseIdle();
    for (StoredTexture* texture : instances) {
        if (texture->IsResident() && ++texture->_framesUnused > FramesKept) texture->_onDevice = {};
    }
}

void StoredTexture::CountAllAsIdle() {
    for (StoredTexture* texture : instances) texture->_framesUnused = std::max(texture->_framesUnused, FramesUntilIdle);
}

void StoredTexture::ReleaseIdle() {
    bool released = false;
    for (StoredTexture* texture : instances) {
        if (texture->IsResident() && texture->_framesUnused >= FramesUntilIdle) {
            texture->_onDevice = {};
            released = true;
        }
    }
    // This follows a screen or window that went as a whole.
    HandBack(released);
}

void StoredTexture::ReleaseAll() {
    CountAllAsIdle();
    ReleaseIdle();
}

void StoredTexture::HandBack(bool released) {
    if (released) RenderTexture::HandBackReleased();
    // The allocator gives back the free pages amid its heap too, which it otherwise keeps for the next allocations.
    malloc_trim(0);
}

void StoredTexture::KeepOnlyThoseDrawnNext() {
    CountAllAsIdle();
    *keepsOnlyThoseDrawnNext = true;
    // What stays on screen unchanged is drawn too, so that its pages count as drawn.
    Graphics::DamageAll();
}

std::size_t StoredTexture::ResidentBytes() {
    std::size_t pixels = 0;
    for (const StoredTexture* texture : instances) {
        if (texture->IsResident()) pixels += texture->PixelsOnDevice();
    }
    // Each smaller level adds a quarter of the one above it.
    return pixels * sizeof(Color32) * 4 / 3;
}

StoredTexture::LoadedForAMoment::LoadedForAMoment() {
    for (StoredTexture* texture : instances) {
        if (texture->IsResident()) _resident.emplace_back(texture, texture->_framesUnused);
    }
}

StoredTexture::LoadedForAMoment::~LoadedForAMoment() {
    residentAtLastMomentsEnd->clear();
    bool released = false;
    for (StoredTexture* texture : instances) {
        if (!texture->IsResident()) continue;
        residentAtLastMomentsEnd->push_back(texture);
        const auto before = std::ranges::find(_resident, texture, &std::pair<StoredTexture*, int>::first);
        if (before != _resident.end()) {
            texture->_framesUnused = before->second;
        } else {
            texture->_onDevice = {};
            released = true;
        }
    }
    if (released) HandBack(true);
}

const std::vector<const StoredTexture*>& StoredTexture::LoadedForAMoment::ResidentAtLastEnd() {
    return *residentAtLastMomentsEnd;
}

std::size_t StoredTexture::PixelsOnDevice() const {
    return static_cast<std::size_t>(Width()) * Height() / (_isHalved ? 4 : 1);
}

// Lets idle pages go ahead of their time, the longest unused first.
void StoredTexture::MakeRoomFor(std::size_t pixels) {
    std::vector<StoredTexture*> resident;
    std::ranges::copy_if(instances, std::back_inserter(resident), &StoredTexture::IsResident);
    std::ranges::sort(resident, std::greater(), &StoredTexture::_framesUnused);
    for (const StoredTexture* texture : resident) pixels += texture->PixelsOnDevice();
    for (StoredTexture* texture : resident) {
        if (pixels <= PixelBudget || texture->_framesUnused < FramesUntilIdle) return;
        pixels -= texture->PixelsOnDevice();
        texture->_onDevice = {};
    }
}

Bitmap StoredTexture::ReadPixels() {
    return Open(_blob, Width(), Height()).Read(Height());
}

void StoredTexture::Bind() {
    _framesUnused = 0;
    const int levels = std::min(Width(), Height()) >> MipLevels > 0 ? MipLevels : 0;
    const bool halve = levels > 0 && Screen::Width() <= std::max(_isFine ? WidestSmallScreen : 0, _halvedUpTo);
    if (IsResident() && halve == _isHalved) return Texture::Bind();

    const Time::SetAside loading;
    BitmapUnpacker unpacker = Open(_blob, Width(), Height());
    _onDevice = {};
    _isHalved = halve;
    MakeRoomFor(PixelsOnDevice());
    const int firstKept = halve ? 1 : 0;
    Create(Width() >> firstKept, Height() >> firstKept, levels - firstKept);
    for (int row = 0; row < Height(); row += StripRows) {
        Bitmap strip = unpacker.Read(StripRows);
        for (int level = 0; level <= levels; ++level) {
            // Software GL would first compile a shader to make the smaller levels.
            if (level > 0) strip = Halved(strip);
            if (level >= firstKept) Upload(level - firstKept, row >> level, strip);
        }
    }
    MappedFile::LetGo(Assets::Blob(_blob));
}

}  // namespace engine
