#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"
#include "engine/render/mesh.h"

namespace engine {

class Material;
class Texture;
class TileMask;

// What a draw list made of one mesh, kept from frame to frame by whoever draws that mesh. While the mesh, its transform
// and the opacity are those of the last time, the list takes the world-space vertices, their bounds and the keys of
// the damage from here instead of working them out again; they are the same either way. A mesh that creeps, moving
// in each frame but by less than DrawList::HeldCreep pixels in all from where it was last drawn, is drawn there
// again until it has gone that far, comes to rest or has been held for DrawList::MostFramesHeld frames: a tree that
// sways by a tenth of a pixel a frame then changes the screen every few frames instead of in each, nothing is left
// off its place once it stops, and what goes on moving never looks still for long (a still picture takes in what has
// not changed for some frames).
class KeptMesh {
public:
    // The owner calls it whenever it changes the mesh.
    void MeshChanged() {
        _holdsVertices = false;
        _meshKey.reset();
    }

private:
    friend class DrawList;

    // What a mesh that covers much is tracked as, which holds for one view, clip, texture and material.
    struct Part {
        PixelRect Covers;
        std::uint64_t Key;
        PixelRect Hides;
    };
    struct PartsMadeFor {
        Mat4 WorldToPixels{1};
        PixelRect Scissor;
        const Texture* Texture = nullptr;
        std::uint64_t TextureOpacity = 0;
        const Material* Material = nullptr;
        bool operator==(const PartsMadeFor&) const = default;
    };

    bool _holdsVertices = false;
    Mat4 _toWorld{1};      // that placed the vertices
    Mat4 _lastToWorld{0};  // the owner gave last time, which may have been held where the vertices were
    int _framesHeld = 0;   // in a row, where the vertices were
    float _opacity = 1;
    std::vector<Vertex> _vertices;  // in world space, with the opacity
    Vec3 _min{0};
    Vec3 _max{0};
    bool _anyAlpha = false;
    std::optional<std::uint64_t> _meshKey;  // of the mesh's own vertices and indices
    std::optional<std::uint64_t> _key;      // of those placed with the transform and the opacity
    // What a mesh of one large quad paints opaque, which holds as its parts do.
    PixelRect _hides;
    std::optional<PartsMadeFor> _hidesMadeFor;
    std::optional<PartsMadeFor> _partsMadeFor;
    std::vector<Part> _parts;
};

// How what a list added before its still end is shared between a still picture and what is drawn over it. Each unit
// that the rasteriser is given (a mesh; a pair of triangles of a large mesh told in pairs; a piece of a quad drawn in
// pieces) goes over the picture if it moves, or if something that goes over it was added before it and reaches a tile
// (of FrameDamage::TileSize) that it reaches; so nothing in the picture lies over anything drawn over it.
struct StillShare {
    std::span<const std::uint8_t> Moving;  // for each Drawn before the still end
    PixelRect Target;
    int Columns = 0;  // of tiles, across the target
    // For each tile, from the bottom left by rows: the first order that goes over the picture there.
    std::vector<int> DrawnOverFrom;
    // For each row of tiles, the first of those orders in it, so that rows in which nothing went over yet are passed
    // over at once.
    std::vector<int> DrawnOverInRow;
    // For each tile, the last Drawn that paints all of it opaque: a moving unit wholly under such ones is seen nowhere,
    // and is not drawn, so nothing after it need go over the picture.
    std::vector<int> HiddenBelow;
    // What is left in the picture, in order.
    struct Unit {
        PixelRect Pixels;
        int Drawn;
    };
    std::vector<Unit> Still;
    std::vector<std::uint8_t> WhollyStill;  // for each Drawn before the still end

    bool IsAbove(int order, const PixelRect& pixels, bool moving) const;
    void DrawOver(int order, const PixelRect& pixels);
    // Puts a unit over the picture or in it; the Drawn from `firstDrawn` to `order` are its own.
    void Settle(int order, int firstDrawn, const PixelRect& pixels);
    // Whether a unit lies over the picture, if `keepsAbove`, or in it.
    bool Keeps(int order, int firstDrawn, const PixelRect& pixels, bool keepsAbove) const;
    // Whether every unit within `pixels` whose Drawn are among those from `firstDrawn` to `lastDrawn` lies in the
    // picture, once all before them are settled: none of those moves and nothing over the picture comes before them
    // there. False when that cannot be told at once.
    bool HoldsWhole(int firstDrawn, int lastDrawn, const PixelRect& pixels) const;

    // Which of the pieces of a quad drawn in pieces to keep: with a share, those that it keeps; with Settles, none,
    // but each is settled there.
    struct Choice {
        const StillShare* Share = nullptr;
        StillShare* Settles = nullptr;
        int Order = 0;
        bool KeepsAbove = false;
    };
};

// Two opposite corners, in world space, of a rectangle that is upright on screen.
struct ClipArea {
    Vec3 Min{0};
    Vec3 Max{0};
    bool operator==(const ClipArea&) const = default;
};

// Collects what one camera sees, back to front, into as few draw calls as it can: a mesh joins an earlier batch of the
// same texture, material and clip whenever it overlaps nothing that was added in between. What cannot be seen is
// dropped. Textures and materials must live until the list has been drawn.
class DrawList {
public:
    struct State {
        engine::Texture* Texture = nullptr;
        const engine::Material* Material = nullptr;
        PixelRect Scissor;
        bool operator==(const State&) const = default;
    };

    // One draw call.
    struct Batch {
        State With;
        std::uint32_t FirstIndex = 0;
        std::uint32_t IndexCount = 0;
        PixelRect Covers;  // the target pixels that its meshes may touch
    };

    // What is known of an added mesh when changes are tracked.
    struct Drawn {
        PixelRect Covers;
        std::uint64_t Key;  // of its vertices, indices, texture, material and clip
        std::uint32_t Batch;
        PixelRect Hides;  // pixels that it paints opaque, whatever lay under them; often none
    };

    // With `tracksChanges`, each mesh is also kept as a Drawn, so that the frames before and after can be compared.
    void Begin(const Mat4& worldToClip, const PixelRect& viewport, bool tracksChanges = false);

    // A kept mesh whose every vertex lies within this many pixels, across and up, of where it was last drawn, and
    // whose transform changed since the frame before, is drawn where it was (KeptMesh), for at most so many frames in
    // a row.
    static constexpr float HeldCreep = 0.25f;
    static constexpr int MostFramesHeld = 8;

    // Adds a mesh that is in world space already. No texture means white, no material the default one.
    void Add(const Mesh& mesh, Texture* texture, const Material* material = nullptr);
    void Add(const Mesh& mesh, const Mat4& toWorld, Texture* texture, const Material* material = nullptr);
    // The same, for a mesh whose owner keeps what was made of it.
    void Add(const Mesh& mesh, const Mat4& toWorld, Texture* texture, const Material* material, KeptMesh& kept);

    // Both hold for what is added from now on; the camera resets them before each renderer.
    void SetClip(const std::optional<ClipArea>& clip);
    void SetOpacity(float opacity) { _opacity = opacity; }

    // Puts the indices in batch order; the accessors below are valid from here to the next Begin.
    void End();
    const Mat4& WorldToClip() const { return _worldToClip; }
    const PixelRect& Viewport() const { return _viewport; }
    std::span<const Vertex> Vertices() const { return std::span(_vertices).first(_vertexCount); }
    std::span<const std::uint32_t> Indices() const { return _sortedIndices; }
    std::span<const Batch> Batches() const { return _batches; }
    // In the order in which they were added, which is the order in which any two that overlap are drawn.
    std::span<const Drawn> DrawnMeshes() const { return _drawn; }

    // Where what was added so far ends and what is added from now on begins, for a camera that keeps a picture of
    // the still part of what it draws under what moves (docs/rendering.md). Only while changes are tracked.
    void MarkStillEnd();
    // The number of Drawn before the mark, if there is one.
    std::optional<std::size_t> StillEnd() const { return _stillEnd; }
    // Shares what was added before the still end between the picture and what is drawn over it, from what moves.
    void ShareStill(StillShare& share) const;

    // Upright quads larger than this are drawn in pieces along a grid of the target's pixels, so that the rasteriser
    // can be given only those pieces that reach a damaged tile. The grid is the same in every frame: a frame drawn
    // whole and one drawn where it changed draw the same triangles.
    static constexpr int PieceSize = 64;

    // What the rasteriser is given of a list in one frame; it keeps its memory from one frame to the next.
    struct Culled {
        std::vector<Vertex> Vertices;  // the pieces of large quads, numbered on from the list's own vertices
        std::vector<std::uint32_t> Indices;
        std::vector<Batch> Batches;
        std::int64_t PixelsCovered = 0;  // by the boxes of what is kept, counted once for each layer
    };

    // The batches again, with only the triangles that may reach a marked tile and are not hidden there by what the mask
    // was told, each covering no more than what those reach there; batches left empty are dropped. Drawn within the
    // tiles, they give the pixels that all would.
    // With a share, only what it draws over the picture, or only what it leaves in it.
    void CullTo(const TileMask& mask, Culled& culled, const StillShare* share = nullptr, bool keepsAbove = false) const;
    // Whether CullTo may draw some of it in pieces; if not, and nothing hides anything, it draws what the batches do.
    bool HasQuadsToCut() const;

private:
    // A box in target pixels.
    struct Bounds {
        Vec2 Min;
        Vec2 Max;
        bool Overlaps(const Bounds& other) const;
    };

    // One added mesh. The pieces of a batch are chained from the last to the first.
    struct Piece {
        Bounds Covers;
        PixelRect Pixels;  // the whole pixels that Covers reaches into
        std::uint32_t FirstIndex;
        std::uint32_t IndexCount;
        int Previous;
        int LastDrawn = -1;  // the last Drawn that was told of it or of what was added before it
    };

    // What is known of a batch while meshes may still join it.
    struct Chain {
        Bounds Covers;
        int LastPiece;
    };

    // The world-space box of a mesh's vertices, and whether any of them is not wholly transparent.
    struct Extent {
        Vec3 Min;
        Vec3 Max;
        bool AnyAlpha;
    };

    static PixelRect OuterPixels(const Bounds& bounds);
    static bool ReachesAPixelsCentre(const Bounds& bounds);
    Extent ApplyOpacity(std::span<Vertex> vertices) const;
    bool Creeps(const Mesh& mesh, const Mat4& toWorld, const KeptMesh& kept) const;
    void Commit(const Mesh& mesh, const Mat4& toWorld, std::size_t firstVertex, Texture* texture,
                const Material* material, const Extent& extent, KeptMesh* kept);
    void Track(const Mesh& mesh, const Mat4& toWorld, std::size_t firstVertex, const State& state, const Bounds& bounds,
               std::uint32_t batch, KeptMesh* kept);
    Bounds Project(const Vec3& min, const Vec3& max) const;
    PixelRect OpaquePixels(std::span<const std::uint16_t> six, std::size_t firstVertex, const State& state) const;
    std::size_t FindBatch(const State& state, const Bounds& bounds);
    void FindFirstDrawn() const;
    bool IsToldInPairs(std::size_t piece) const;
    bool CullInPieces(const std::uint32_t* six, const PixelRect& covers, const TileMask& mask, int order,
                      Culled& culled, Batch& batch, const StillShare::Choice& choice = {}) const;
    bool Overlaps(const Chain& chain, const Bounds& bounds) const;

    // The vertices where the grid's lines cross a quad drawn in pieces, as far as they were made: a quad that is the
    // same in the next frames is cut the same, and they need not be worked out again.
    struct CutQuad {
        std::uint64_t Key = 0;  // of its corners and the view
        std::vector<Vertex> Crossings;
        std::vector<std::uint8_t> IsMade;
        std::uint64_t LastUsed = 0;  // the list in which it was last cut
    };
    // Where to keep those of the quad with these corners; none for a quad cut into too many.
    CutQuad* CutQuadOf(const Vertex* const (&corner)[4], std::size_t crossings) const;

    Mat4 _worldToClip{1};
    Mat4 _worldToPixels{1};
    bool _isPerspective = false;
    PixelRect _viewport;
    std::optional<ClipArea> _clip;
    PixelRect _scissor;
    float _opacity = 1;
    bool _tracksChanges = false;

    std::vector<Vertex> _vertices;  // the first _vertexCount of them; the rest only keep the memory
    std::size_t _vertexCount = 0;
    std::vector<std::uint32_t> _indices;
    std::vector<std::uint32_t> _sortedIndices;
    std::vector<Piece> _pieces;
    std::vector<Batch> _batches;
    std::vector<Chain> _chains;
    std::vector<Drawn> _drawn;
    std::optional<std::size_t> _stillEnd;
    mutable std::vector<int> _culling;     // the pieces of one batch, first to last
    mutable std::vector<int> _firstDrawn;  // of each piece
    // Where the grid cuts the quad that is being drawn in pieces, and the vertices made where its lines cross.
    mutable std::vector<float> _across;
    mutable std::vector<float> _up;
    mutable std::vector<int> _crossings;
    mutable std::vector<CutQuad> _cutQuads;
    // Only for what is drawn over a still picture, or in a list without one. The picture is drawn again only now and
    // then, in a few tiles, as is a frame drawn without it (Graphics keeps to a budget of draw calls), so what their
    // quads are cut into is made anew each time rather than kept, and a quad first cut late takes no memory then.
    mutable bool _keepsCuts = true;
    std::uint64_t _listsBegun = 0;
};

}  // namespace engine
