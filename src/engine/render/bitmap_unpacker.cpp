/*
 * Decodes a packed picture in strips, from runs that either repeat one pixel or list their pixels.
 * The unread bytes and the current run are kept between calls to Read, so strips must be read in
 * order. The bytes are only viewed and must outlive the reader.
 */
#include "engine/render/bitmap_unpacker.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace engine {
namespace {

template <class T>
void Take(std::string_view& bytes, T* values, std::size_t count = 1) {
    const std::size_t size = count * sizeof(T);
    if (size > bytes.size()) throw std::runtime_error("A packed picture is cut short; rebuild the content");
    std::memcpy(values, bytes.data(), size);
    bytes.remove_prefix(size);
}

[[noreturn]] void ThrowDamaged() {
    throw std::runtime_error("A packed picture is damaged; rebuild the content");
}

}  // namespace

BitmapUnpacker::BitmapUnpacker(std::string_view bytes) : _bytes(bytes) {
    Take(_bytes, &_width);
    Take(_bytes, &_height);
}

Bitmap BitmapUnpacker::Read(int rows) {
    Bitmap strip(_width, std::min(rows, _height - _rowsRead));
    for (std::span<Color32> rest = strip.Pixels(); !rest.empty();) {
        if (_leftOfRun == 0) StartRun();
        // A run may outlast the strip: with 10 pixels left of it and room for 4, the other 6 wait
        // for the next Read.
        const std::size_t length = std::min(_leftOfRun, rest.size());
        if (_runRepeats) {
            std::fill_n(rest.data(), length, Color32(_repeated));
        } else {
            Take(_bytes, rest.data(), length);
        }
        _leftOfRun -= length;
        rest = rest.subspan(length);
    }
    _rowsRead += strip.Height();
    if (_rowsRead == _height && _leftOfRun > 0) ThrowDamaged();
    return strip;
}

void BitmapUnpacker::StartRun() {
    std::int32_t count = 0;
    Take(_bytes, &count);
    if (count == 0) ThrowDamaged();
    // Widened to 64 bits first, as the lowest 32-bit value has no positive counterpart.
    _leftOfRun = static_cast<std::size_t>(std::abs(std::int64_t{count}));
    // A count of 3 is followed by one pixel to repeat, -3 by three pixels.
    _runRepeats = count > 0;
    if (_runRepeats) Take(_bytes, &_repeated);
}

}  // namespace engine
