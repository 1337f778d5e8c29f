#pragma once

#include <cstddef>
#include <string_view>

#include "engine/render/bitmap.h"

namespace engine {

// Reads what Bitmap::Pack wrote, some rows at a time, so that a large picture need never be in memory as a whole.
// Throws std::runtime_error if the bytes are damaged.
class BitmapUnpacker {
public:
    explicit BitmapUnpacker(std::string_view bytes);

    int Width() const { return _width; }
    int Height() const { return _height; }

    // The next rows from the bottom up; fewer than asked for at the top.
    Bitmap Read(int rows);

private:
    void StartRun();

    std::string_view _bytes;
    int _width = 0;
    int _height = 0;
    int _rowsRead = 0;
    std::size_t _leftOfRun = 0;
    bool _runRepeats = false;
    Color32 _repeated;
};

}  // namespace engine
