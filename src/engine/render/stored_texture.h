#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

// A texture of the content pack, usually an atlas page. Its pixels are read when it is first drawn, and its memory is
// given back when it has not been drawn for a while, so only the art in use is resident.
class StoredTexture : public Texture {
public:
    // How many times the picture is halved for drawing it small.
    static constexpr int MipLevels = 2;
    static constexpr int FramesKept = 1200;

    StoredTexture();
    ~StoredTexture() override;
    void Describe(Fields& f) override;

    // Called once for every drawn frame.
    static void ReleaseUnused();
    // For when the art on the screen is about to be replaced as a whole: every page counts as idle until it is drawn
    // again, so that new pages take the room of the old ones at once.
    static void CountAllAsIdle();
    // Lets go of every idle page now. A page that is drawn again is loaded again.
    static void ReleaseIdle();
    // Lets go of every page now, for a moment in which the screen is not drawn, such as under a splash.
    static void ReleaseAll();
    // For when a part of the screen has gone as a whole, such as a window that closed: the next frame is drawn whole,
    // and the pages that it does not draw are let go after it.
    static void KeepOnlyThoseDrawnNext();
    // What the resident pages take on the device, with their smaller levels.
    static std::size_t ResidentBytes();

    // While one lives, pages are drawn into something other than the screen: those it loads go again after it, before
    // the screen's own pages are loaded beside them, and those already loaded keep their count.
    class LoadedForAMoment {
    public:
        LoadedForAMoment();
        ~LoadedForAMoment();
        LoadedForAMoment(const LoadedForAMoment&) = delete;
        LoadedForAMoment& operator=(const LoadedForAMoment&) = delete;

        // The pages that were resident as the last such moment ended, before those it loaded went: what the memory
        // held at its most.
        static const std::vector<const StoredTexture*>& ResidentAtLastEnd();

    private:
        std::vector<std::pair<StoredTexture*, int>> _resident;
    };

    bool IsResident() const { return static_cast<bool>(_onDevice); }
    Bitmap ReadPixels() override;
    void Bind() override;
    // Art is made for large screens and drawn smaller on small ones, down to a third of its texels at 540 pixels
    // across: it takes the next level from about 0.6 of its size, which software GL samples at far less cost than a
    // sparse reading of the full level, and which shows no softer at that size.
    float LevelBias() const override { return -0.25f; }

private:
    std::size_t PixelsOnDevice() const;
    static void MakeRoomFor(std::size_t pixels);
    // After pages may have been let go outside a frame: their memory goes back to the system at once.
    static void HandBack(bool released);

    std::string _blob;
    // Art that was rasterised finely for large screens is kept at half size on small ones.
    bool _isFine = false;
    // Art that spans the screen is kept at half size on screens up to this wide, where half its pixels still give one
    // to each of the screen's.
    int _halvedUpTo = 0;
    bool _isHalved = false;
    int _framesUnused = 0;
};

}  // namespace engine
