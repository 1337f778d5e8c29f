#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/refill.h"
#include "engine/render/frame_damage.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr float Infinity = std::numeric_limits<float>::infinity();
// Smaller quads are not drawn in pieces: the rasteriser's work for the triangles would outweigh the pixels left out.
constexpr float SmallestInPieces = 4.0f * DrawList::PieceSize * DrawList::PieceSize;
constexpr int NoPiece = -1;

// Stretches clip space, -1 to 1, over the viewport.
Mat4 ClipToPixels(const PixelRect& viewport) {
    const Vec2 half = Vec2(viewport.Width, viewport.Height) * 0.5f;
    Mat4 matrix(1);
    matrix[0][0] = half.x;
    matrix[1][1] = half.y;
    matrix[3] = {viewport.X + half.x, viewport.Y + half.y, 0, 1};
    return matrix;
}

// The whole pixels that a box in pixels reaches into.
PixelRect OuterPixels(Vec2 min, Vec2 max) {
    const glm::ivec2 low = glm::floor(glm::clamp(min, Vec2(-1e6f), Vec2(1e6f)));
    const glm::ivec2 high = glm::ceil(glm::clamp(max, Vec2(-1e6f), Vec2(1e6f)));
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Which corner of the box from `low` to `high` each of six points is, numbered by side (1 right, 2 top), if the two
// triangles that they make fill the box; else nothing.
std::optional<std::array<int, 6>> CornersOfQuad(const Vec2 (&at)[6], Vec2 low, Vec2 high) {
    // Each corner of a triangle is a corner of the box; the two triangles leave out opposite corners, so that they meet
    // along a diagonal and fill it.
    std::array<int, 6> corners{};
    unsigned cornersOf[2] = {0, 0};
    for (std::size_t i = 0; i < 6; ++i) {
        if ((at[i].x != low.x && at[i].x != high.x) || (at[i].y != low.y && at[i].y != high.y)) return {};
        corners[i] = (at[i].x == high.x ? 1 : 0) + (at[i].y == high.y ? 2 : 0);
        cornersOf[i / 3] |= 1u << corners[i];
    }
    // Each leaves out one corner, and those two are opposite (0 and 3, or 1 and 2).
    const unsigned leftOut = (cornersOf[0] ^ 15u) | (cornersOf[1] ^ 15u);
    if (std::popcount(cornersOf[0]) != 3 || std::popcount(cornersOf[1]) != 3 || (leftOut != 9u && leftOut != 6u)) {
        return {};
    }
    return corners;
}

// From a to b; exactly a at 0 and b at 1, and a wherever both are the same.
float Mix(float a, float b, float t) {
    if (t <= 0 || a == b) return a;
    if (t >= 1) return b;
    return a + (b - a) * t;
}

template <int N>
glm::vec<N, float> Mix(const glm::vec<N, float>& a, const glm::vec<N, float>& b, float t) {
    glm::vec<N, float> mixed;
    for (int i = 0; i < N; ++i) mixed[i] = Mix(a[i], b[i], t);
    return mixed;
}

// Whether what the corners (numbered as in CornersOfQuad) hold changes evenly over the rectangle, so that any piece of
// it can be drawn with values taken in between, as its two triangles would give them.
template <int N>
bool IsEven(const glm::vec<N, float>* corner) {
    for (int i = 0; i < N; ++i) {
        const float across = corner[0][i] + corner[3][i];
        const float along = corner[1][i] + corner[2][i];
        const float scale =
            std::fabs(corner[0][i]) + std::fabs(corner[1][i]) + std::fabs(corner[2][i]) + std::fabs(corner[3][i]);
        if (!(std::fabs(across - along) <= scale * 1e-6f)) return false;
    }
    return true;
}

// Copies vertices to `used` on, and moves `used` past them. A vertex is plain numbers, copied byte for byte; glm's own
// copies go member by member, which was a good part of handing each mesh to the list. What lies past `used` only keeps
// the memory, so that growing again constructs nothing that is written over at once: a vertex constructs member by
// member too.
void Append(std::vector<Vertex>& to, std::size_t& used, std::span<const Vertex> vertices) {
    static_assert(sizeof(Vertex) == sizeof(Vec3) + sizeof(Color32) + 4 * sizeof(Vec2), "a vertex holds no padding");
    if (to.size() < used + vertices.size()) to.resize(std::max(used + vertices.size(), 2 * to.size()));
    if (!vertices.empty()) std::memcpy(static_cast<void*>(to.data() + used), vertices.data(), vertices.size_bytes());
    used += vertices.size();
}

}  // namespace

PixelRect DrawList::OuterPixels(const Bounds& bounds) {
    return engine::OuterPixels(bounds.Min, bounds.Max);
}

// Triangles make fragments only at the centres of pixels that they cover. A mesh whose box holds none, such as a
// badge scaled down to nothing as it pops up, draws nothing; were it kept, it would still stand between the batches
// before it and what is drawn over it.
bool DrawList::ReachesAPixelsCentre(const Bounds& bounds) {
    const auto reaches = [](float low, float high) { return std::ceil(low - 0.5f) <= std::floor(high - 0.5f); };
    return bounds.Min.x < bounds.Max.x && bounds.Min.y < bounds.Max.y && reaches(bounds.Min.x, bounds.Max.x) &&
           reaches(bounds.Min.y, bounds.Max.y);
}

bool DrawList::Bounds::Overlaps(const Bounds& other) const {
    return Min.x < other.Max.x && other.Min.x < Max.x && Min.y < other.Max.y && other.Min.y < Max.y;
}

void DrawList::Begin(const Mat4& worldToClip, const PixelRect& viewport, bool tracksChanges) {
    // What was cut of quads that have not been drawn for a while goes.
    constexpr std::uint64_t CutQuadsKeptFor = 30;
    ++_listsBegun;
    std::erase_if(_cutQuads, [&](const CutQuad& quad) { return _listsBegun - quad.LastUsed > CutQuadsKeptFor; });
    _tracksChanges = tracksChanges;
    _drawn.clear();
    _stillEnd.reset();
    _worldToClip = worldToClip;
    _worldToPixels = ClipToPixels(viewport) * worldToClip;
    _isPerspective = worldToClip[0].w != 0 || worldToClip[1].w != 0 || worldToClip[2].w != 0;
    _viewport = viewport;
    _clip.reset();
    _scissor = viewport;
    _opacity = 1;
    _vertexCount = 0;
    _indices.clear();
    _pieces.clear();
    _batches.clear();
    _chains.clear();
}

void DrawList::Add(const Mesh& mesh, Texture* texture, const Material* material) {
    if (mesh.IsEmpty() || _opacity <= 0) return;
    const std::size_t first = _vertexCount;
    Append(_vertices, _vertexCount, mesh.Vertices);
    const Extent extent = ApplyOpacity(std::span(_vertices).subspan(first, _vertexCount - first));
    static const Mat4 inPlace(1);
    Commit(mesh, inPlace, first, texture, material, extent, nullptr);
}

void DrawList::Add(const Mesh& mesh, const Mat4& toWorld, Texture* texture, const Material* material) {
    if (mesh.IsEmpty() || _opacity <= 0) return;
    const std::size_t first = _vertexCount;
    Append(_vertices, _vertexCount, mesh.Vertices);
    const std::span<Vertex> added = std::span(_vertices).subspan(first, _vertexCount - first);
    for (Vertex& vertex : added) vertex.Position = toWorld * Vec4(vertex.Position, 1);
    const Extent extent = ApplyOpacity(added);
    Commit(mesh, toWorld, first, texture, material, extent, nullptr);
}

void DrawList::Add(const Mesh& mesh, const Mat4& toWorld, Texture* texture, const Material* material, KeptMesh& kept) {
    if (mesh.IsEmpty() || _opacity <= 0) return;
    // Compared bit for bit, so that the same transform, even one that is not a number, finds what it made before.
    const bool isAsBefore =
        kept._holdsVertices && kept._opacity == _opacity && std::memcmp(&kept._toWorld, &toWorld, sizeof toWorld) == 0;
    const bool isMoving = std::memcmp(&kept._lastToWorld, &toWorld, sizeof toWorld) != 0;
    kept._lastToWorld = toWorld;
    const bool isHeld = !isAsBefore && isMoving && kept._framesHeld < MostFramesHeld && Creeps(mesh, toWorld, kept);
    kept._framesHeld = isHeld ? kept._framesHeld + 1 : 0;
    if (!isAsBefore && !isHeld) {
        std::size_t used = 0;
        Append(kept._vertices, used, mesh.Vertices);
        kept._vertices.resize(used);
        for (Vertex& vertex : kept._vertices) vertex.Position = toWorld * Vec4(vertex.Position, 1);
        const Extent extent = ApplyOpacity(kept._vertices);
        kept._min = extent.Min;
        kept._max = extent.Max;
        kept._anyAlpha = extent.AnyAlpha;
        kept._toWorld = toWorld;
        kept._opacity = _opacity;
        kept._key.reset();
        kept._hidesMadeFor.reset();
        kept._partsMadeFor.reset();
        kept._holdsVertices = true;
    }
    const std::size_t first = _vertexCount;
    Append(_vertices, _vertexCount, kept._vertices);
    Commit(mesh, kept._toWorld, first, texture, material, {kept._min, kept._max, kept._anyAlpha}, &kept);
}

// Whether the mesh placed with `toWorld` lies within HeldCreep pixels of the kept vertices, which were placed with the
// same opacity.
bool DrawList::Creeps(const Mesh& mesh, const Mat4& toWorld, const KeptMesh& kept) const {
    if (!kept._holdsVertices || kept._opacity != _opacity || _isPerspective ||
        kept._vertices.size() != mesh.Vertices.size()) {
        return false;
    }
    // Placed as the kept vertices were, and measured in pixels by the view alone, which is not perspective here: a
    // mesh that moves fast is told by its first vertex, in two products.
    for (std::size_t i = 0; i < mesh.Vertices.size(); ++i) {
        const Vec3 now(toWorld * Vec4(mesh.Vertices[i].Position, 1));
        const Vec2 moved(_worldToPixels * Vec4(now - kept._vertices[i].Position, 0));
        // So written that a coordinate that is not a number does not creep.
        if (!(std::abs(moved.x) < HeldCreep && std::abs(moved.y) < HeldCreep)) return false;
    }
    return true;
}

DrawList::Extent DrawList::ApplyOpacity(std::span<Vertex> vertices) const {
    Extent extent{Vec3(Infinity), Vec3(-Infinity), false};
    int anyAlpha = 0;
    for (Vertex& vertex : vertices) {
        extent.Min = glm::min(extent.Min, vertex.Position);
        extent.Max = glm::max(extent.Max, vertex.Position);
        if (_opacity < 1) vertex.Color.A = static_cast<std::uint8_t>(vertex.Color.A * _opacity + 0.5f);
        anyAlpha |= vertex.Color.A;
    }
    extent.AnyAlpha = anyAlpha != 0;
    return extent;
}

void DrawList::SetClip(const std::optional<ClipArea>& clip) {
    if (clip == _clip) return;
    _clip = clip;
    _scissor = _viewport;
    if (!clip) return;

    const Bounds bounds = Project(glm::min(clip->Min, clip->Max), glm::max(clip->Min, clip->Max));
    const Vec2 low(_viewport.X, _viewport.Y);
    const Vec2 high = low + Vec2(_viewport.Width, _viewport.Height);
    const auto snap = [&](Vec2 point) {
        // Unlike clamp, these two turn a coordinate that is not a number into a limit.
        return glm::ivec2(std::lround(std::fmin(std::fmax(point.x, low.x), high.x)),
                          std::lround(std::fmin(std::fmax(point.y, low.y), high.y)));
    };
    const glm::ivec2 min = snap(bounds.Min);
    const glm::ivec2 max = snap(bounds.Max);
    _scissor = {min.x, min.y, max.x - min.x, max.y - min.y};
}

// Takes the vertices from `firstVertex` on into a batch, or takes them back if they cannot be seen.
void DrawList::Commit(const Mesh& mesh, const Mat4& toWorld, std::size_t firstVertex, Texture* texture,
                      const Material* material, const Extent& extent, KeptMesh* kept) {
    Bounds bounds = Project(extent.Min, extent.Max);
    bounds.Min = glm::max(bounds.Min, Vec2(_scissor.X, _scissor.Y));
    bounds.Max = glm::min(bounds.Max, Vec2(_scissor.X + _scissor.Width, _scissor.Y + _scissor.Height));
    const bool isVisible = extent.AnyAlpha && ReachesAPixelsCentre(bounds);
    if (!isVisible) {
        _vertexCount = firstVertex;
        return;
    }

    const State state{texture ? texture : &Texture::White(), material ? material : Material::Default().get(), _scissor};
    Chain& chain = _chains[FindBatch(state, bounds)];
    _pieces.push_back({bounds, OuterPixels(bounds), static_cast<std::uint32_t>(_indices.size()),
                       static_cast<std::uint32_t>(mesh.Indices.size()), chain.LastPiece});
    chain.LastPiece = static_cast<int>(_pieces.size()) - 1;
    chain.Covers = {glm::min(chain.Covers.Min, bounds.Min), glm::max(chain.Covers.Max, bounds.Max)};
    const std::size_t firstIndex = _indices.size();
    _indices.resize(firstIndex + mesh.Indices.size());
    const auto offset = static_cast<std::uint32_t>(firstVertex);
    std::uint32_t* out = &_indices[firstIndex];
    for (const std::uint16_t index : mesh.Indices) *out++ = offset + index;
    if (_tracksChanges) {
        Track(mesh, toWorld, firstVertex, state, bounds, static_cast<std::uint32_t>(&chain - _chains.data()), kept);
    }
    _pieces.back().LastDrawn = static_cast<int>(_drawn.size()) - 1;
}

// A mesh that covers much is told in pairs of triangles, so that a trail that grows at one end and shrinks at the
// other changes only there. Each key is that of the state joined with one of the vertices alone, which a kept mesh
// remembers. The vertices of a mesh told whole are known by the mesh's own, the transform and the opacity that place
// them: a kept mesh that only moves need not go through its vertices again.
void DrawList::Track(const Mesh& mesh, const Mat4& toWorld, std::size_t firstVertex, const State& state,
                     const Bounds& bounds, std::uint32_t batch, KeptMesh* kept) {
    constexpr float LargeArea = 96 * 96;
    constexpr std::size_t IndicesApart = 6;
    const Fingerprint common = Fingerprint().Add(state.Texture).Add(state.Material).Add(state.Scissor);
    const Vec2 size = bounds.Max - bounds.Min;
    if (mesh.Indices.size() <= IndicesApart || size.x * size.y < LargeArea) {
        std::optional<std::uint64_t> key = kept ? kept->_key : std::nullopt;
        if (!key) {
            std::optional<std::uint64_t> meshKey = kept ? kept->_meshKey : std::nullopt;
            if (!meshKey) {
                meshKey = Fingerprint()
                              .AddBytesOf(std::span<const Vertex>(mesh.Vertices))
                              .AddBytesOf(std::span<const std::uint16_t>(mesh.Indices))
                              .Value();
                if (kept) kept->_meshKey = meshKey;
            }
            key = Fingerprint()
                      .Add(*meshKey)
                      .AddBytesOf(std::span<const float>(&toWorld[0][0], 16))
                      .Add(std::bit_cast<std::uint32_t>(_opacity))
                      .Value();
            if (kept) kept->_key = key;
        }
        // A large backdrop or panel of one quad may hide what lies under it.
        PixelRect hides;
        if (mesh.Indices.size() == IndicesApart && size.x * size.y >= LargeArea) {
            const KeptMesh::PartsMadeFor madeFor{_worldToPixels, _scissor, state.Texture,
                                                 state.Texture->OpacityVersion(), state.Material};
            if (kept && kept->_hidesMadeFor == madeFor) {
                hides = kept->_hides;
            } else {
                hides = OpaquePixels(mesh.Indices, firstVertex, state);
                if (kept) {
                    kept->_hides = hides;
                    kept->_hidesMadeFor = madeFor;
                }
            }
        }
        _drawn.push_back({_pieces.back().Pixels, Fingerprint(common).Add(*key).Value(), batch, hides});
        return;
    }

    const KeptMesh::PartsMadeFor madeFor{_worldToPixels, _scissor, state.Texture, state.Texture->OpacityVersion(),
                                         state.Material};
    if (kept && kept->_partsMadeFor == madeFor) {
        for (const KeptMesh::Part& part : kept->_parts) {
            _drawn.push_back({part.Covers, Fingerprint(common).Add(part.Key).Value(), batch, part.Hides});
        }
        return;
    }
    if (kept) {
        kept->_parts.clear();
        kept->_partsMadeFor = madeFor;
    }
    const Vec2 low(_scissor.X, _scissor.Y);
    const Vec2 high = low + Vec2(_scissor.Width, _scissor.Height);
    for (std::size_t first = 0; first < mesh.Indices.size(); first += IndicesApart) {
        const std::size_t end = std::min(first + IndicesApart, mesh.Indices.size());
        Vec3 min(Infinity);
        Vec3 max(-Infinity);
        Fingerprint key;
        for (std::size_t i = first; i < end; ++i) {
            const Vertex& vertex = _vertices[firstVertex + mesh.Indices[i]];
            min = glm::min(min, vertex.Position);
            max = glm::max(max, vertex.Position);
            key.AddBytesOf(std::span<const Vertex>(&vertex, 1));
        }
        Bounds part = Project(min, max);
        part.Min = glm::max(part.Min, low);
        part.Max = glm::min(part.Max, high);
        if (part.Min.x >= part.Max.x || part.Min.y >= part.Max.y) continue;
        // What is hidden counts only in whole tiles (FrameDamage::TileSize): a smaller quad, such as a particle among
        // many, hides none.
        constexpr float Tile = FrameDamage::TileSize;
        const bool mayHideATile = part.Max.x - part.Min.x >= Tile && part.Max.y - part.Min.y >= Tile;
        const PixelRect hides =
            end - first == IndicesApart && mayHideATile
                ? OpaquePixels(std::span(mesh.Indices).subspan(first, IndicesApart), firstVertex, state)
                : PixelRect{};
        const KeptMesh::Part tracked{OuterPixels(part), key.Value(), hides};
        _drawn.push_back({tracked.Covers, Fingerprint(common).Add(tracked.Key).Value(), batch, tracked.Hides});
        if (kept) kept->_parts.push_back(tracked);
    }
}

// The whole pixels that two triangles making an upright rectangle of the default material paint with opaque texels
// alone; none if that cannot be told.
PixelRect DrawList::OpaquePixels(std::span<const std::uint16_t> six, std::size_t firstVertex,
                                 const State& state) const {
    if (_isPerspective || state.Material != Material::Default().get() || state.Texture->Width() <= 1) return {};
    Vec2 low(Infinity);
    Vec2 high(-Infinity);
    Vec2 uvLow(Infinity);
    Vec2 uvHigh(-Infinity);
    for (const std::uint16_t index : six) {
        const Vertex& vertex = _vertices[firstVertex + index];
        if (vertex.Color.A != 255) return {};
        const Vec2 at = Vec2(_worldToPixels * Vec4(vertex.Position, 1));
        low = glm::min(low, at);
        high = glm::max(high, at);
        uvLow = glm::min(uvLow, vertex.Uv[0]);
        uvHigh = glm::max(uvHigh, vertex.Uv[0]);
    }
    Vec2 at[6];
    for (std::size_t i = 0; i < six.size(); ++i) {
        at[i] = Vec2(_worldToPixels * Vec4(_vertices[firstVertex + six[i]].Position, 1));
    }
    const auto corners = CornersOfQuad(at, low, high);
    if (!corners) return {};
    // What is sampled lies within the box of the corners' coordinates; filtering and the smaller levels reach a few
    // texels beyond.
    constexpr int Reach = 4;
    const Vec2 size(state.Texture->Width(), state.Texture->Height());
    const glm::ivec2 texelLow = glm::ivec2(glm::floor(uvLow * size)) - Reach;
    const glm::ivec2 texelHigh = glm::ivec2(glm::ceil(uvHigh * size)) + Reach;
    const PixelRect texels{texelLow.x, texelLow.y, texelHigh.x - texelLow.x, texelHigh.y - texelLow.y};
    Vec2 paintedLow = low;
    Vec2 paintedHigh = high;
    if (!state.Texture->IsOpaqueWithin(texels)) {
        // Else what shows the opaque part of those texels, when the texture runs along the quad's sides: a panel with
        // round corners, a road between verges.
        const PixelRect part = state.Texture->OpaquePartWithin(texels);
        if (part.IsEmpty()) return {};
        Vec2 uv[4];
        for (int i = 0; i < 6; ++i) uv[(*corners)[i]] = _vertices[firstVertex + six[i]].Uv[0];
        const Vec2 along(uv[1].x - uv[0].x, uv[2].y - uv[0].y);
        if (uv[1].y != uv[0].y || uv[2].x != uv[0].x || along.x == 0 || along.y == 0) return {};
        // Bilinear filtering at the smallest levels kept reaches this far, in texels of the first.
        constexpr float Margin = 8;
        const Vec2 partLow = (Vec2(part.X, part.Y) + Margin) / size;
        const Vec2 partHigh = (Vec2(part.X + part.Width, part.Y + part.Height) - Margin) / size;
        const Vec2 from = low + (partLow - uv[0]) / along * (high - low);
        const Vec2 to = low + (partHigh - uv[0]) / along * (high - low);
        paintedLow = glm::max(low, glm::min(from, to));
        paintedHigh = glm::min(high, glm::max(from, to));
    }
    // Only pixels whose centres lie well inside.
    const glm::ivec2 inLow = glm::ivec2(glm::ceil(paintedLow)) + 1;
    const glm::ivec2 inHigh = glm::ivec2(glm::floor(paintedHigh)) - 1;
    if (inLow.x >= inHigh.x || inLow.y >= inHigh.y) return {};
    return PixelRect{inLow.x, inLow.y, inHigh.x - inLow.x, inHigh.y - inLow.y}.Intersection(_scissor);
}

// The pixels that a box in world space can touch.
DrawList::Bounds DrawList::Project(const Vec3& min, const Vec3& max) const {
    const Mat4& m = _worldToPixels;
    if (!_isPerspective) {
        const Vec3 middle = (min + max) * 0.5f;
        const Vec3 half = (max - min) * 0.5f;
        const Vec2 centre = Vec2(m[0]) * middle.x + Vec2(m[1]) * middle.y + Vec2(m[2]) * middle.z + Vec2(m[3]);
        const Vec2 reach =
            glm::abs(Vec2(m[0])) * half.x + glm::abs(Vec2(m[1])) * half.y + glm::abs(Vec2(m[2])) * half.z;
        return {centre - reach, centre + reach};
    }
    Bounds bounds{Vec2(Infinity), Vec2(-Infinity)};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec4 point =
            m * Vec4(corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y, corner & 4 ? max.z : min.z, 1);
        if (point.w <= 0) return {Vec2(-Infinity), Vec2(Infinity)};
        bounds = {glm::min(bounds.Min, Vec2(point) / point.w), glm::max(bounds.Max, Vec2(point) / point.w)};
    }
    return bounds;
}

// The earliest batch that a mesh may join, so that later ones stay free for what lies on top of it; else a new one.
std::size_t DrawList::FindBatch(const State& state, const Bounds& bounds) {
    const auto isMatch = [&](const Batch& batch) { return batch.With == state; };
    const auto earliest = static_cast<std::size_t>(std::ranges::find_if(_batches, isMatch) - _batches.begin());
    std::size_t found = _batches.size();
    for (std::size_t i = _batches.size(); i-- > earliest;) {
        if (isMatch(_batches[i])) found = i;
        if (i == earliest || Overlaps(_chains[i], bounds)) break;
    }
    if (found == _batches.size()) {
        _batches.push_back({.With = state});
        _chains.push_back({bounds, NoPiece});
    }
    return found;
}

bool DrawList::Overlaps(const Chain& chain, const Bounds& bounds) const {
    if (!chain.Covers.Overlaps(bounds)) return false;
    // Past this many, one more draw call is cheaper than going on looking.
    constexpr int MostPiecesTested = 256;
    int tested = 0;
    for (int i = chain.LastPiece; i != NoPiece; i = _pieces[i].Previous) {
        if (++tested > MostPiecesTested || _pieces[i].Covers.Overlaps(bounds)) return true;
    }
    return false;
}

void DrawList::MarkStillEnd() {
    if (_tracksChanges && !_stillEnd) _stillEnd = _drawn.size();
}

bool StillShare::IsAbove(int order, const PixelRect& pixels, bool moving) const {
    if (order < 0 || static_cast<std::size_t>(order) >= Moving.size() || moving) return true;
    constexpr int Tile = FrameDamage::TileSize;
    const int rows = Columns > 0 ? static_cast<int>(DrawnOverFrom.size()) / Columns : 0;
    if (pixels.IsEmpty()) return false;
    const int left = std::max(pixels.X / Tile, 0);
    const int right = std::min((pixels.X + pixels.Width - 1) / Tile, Columns - 1);
    const int bottom = std::max(pixels.Y / Tile, 0);
    const int top = std::min((pixels.Y + pixels.Height - 1) / Tile, rows - 1);
    const bool knowsRows = DrawnOverInRow.size() == static_cast<std::size_t>(rows);
    for (int row = bottom; row <= top; ++row) {
        if (knowsRows && DrawnOverInRow[static_cast<std::size_t>(row)] >= order) continue;
        const int* from = &DrawnOverFrom[static_cast<std::size_t>(row) * Columns];
        for (int column = left; column <= right; ++column) {
            if (from[column] < order) return true;
        }
    }
    return false;
}

void StillShare::DrawOver(int order, const PixelRect& pixels) {
    constexpr int Tile = FrameDamage::TileSize;
    const int rows = Columns > 0 ? static_cast<int>(DrawnOverFrom.size()) / Columns : 0;
    if (pixels.IsEmpty()) return;
    const int left = std::max(pixels.X / Tile, 0);
    const int right = std::min((pixels.X + pixels.Width - 1) / Tile, Columns - 1);
    const int bottom = std::max(pixels.Y / Tile, 0);
    const int top = std::min((pixels.Y + pixels.Height - 1) / Tile, rows - 1);
    const bool knowsRows = DrawnOverInRow.size() == static_cast<std::size_t>(rows);
    for (int row = bottom; row <= top; ++row) {
        int* from = &DrawnOverFrom[static_cast<std::size_t>(row) * Columns];
        for (int column = left; column <= right; ++column) from[column] = std::min(from[column], order);
        if (knowsRows) DrawnOverInRow[static_cast<std::size_t>(row)] = std::min(DrawnOverInRow[row], order);
    }
}

void StillShare::Settle(int order, int firstDrawn, const PixelRect& pixels) {
    bool moving = false;
    for (int i = std::max(firstDrawn, 0); i <= order; ++i) moving = moving || Moving[static_cast<std::size_t>(i)] != 0;
    const auto isSeen = [&] {
        constexpr int Tile = FrameDamage::TileSize;
        if (pixels.IsEmpty()) return false;
        const int rows = static_cast<int>(HiddenBelow.size()) / Columns;
        const int left = std::max(pixels.X / Tile, 0);
        const int right = std::min((pixels.X + pixels.Width - 1) / Tile, Columns - 1);
        const int bottom = std::max(pixels.Y / Tile, 0);
        const int top = std::min((pixels.Y + pixels.Height - 1) / Tile, rows - 1);
        for (int row = bottom; row <= top; ++row) {
            for (int column = left; column <= right; ++column) {
                if (HiddenBelow[static_cast<std::size_t>(row) * Columns + column] <= order) return true;
            }
        }
        return false;
    };
    if (moving && !isSeen()) {
        for (int i = std::max(firstDrawn, 0); i <= order; ++i) WhollyStill[static_cast<std::size_t>(i)] = 0;
    } else if (IsAbove(order, pixels, moving)) {
        DrawOver(order, pixels);
        for (int i = std::max(firstDrawn, 0); i <= order; ++i) WhollyStill[static_cast<std::size_t>(i)] = 0;
    } else {
        Still.push_back({pixels, order});
    }
}

bool StillShare::HoldsWhole(int firstDrawn, int lastDrawn, const PixelRect& pixels) const {
    if (firstDrawn < 0 || lastDrawn < firstDrawn || static_cast<std::size_t>(lastDrawn) >= Moving.size()) return false;
    const auto moving = Moving.subspan(static_cast<std::size_t>(firstDrawn), lastDrawn - firstDrawn + 1);
    if (std::ranges::any_of(moving, [](std::uint8_t isMoving) { return isMoving != 0; })) return false;
    // What is drawn over the picture from an order before a unit's takes it out there; the last order asks for all.
    return !IsAbove(lastDrawn, pixels, false);
}

bool StillShare::Keeps(int order, int firstDrawn, const PixelRect& pixels, bool keepsAbove) const {
    bool moving = false;
    const auto size = static_cast<int>(Moving.size());
    for (int i = std::max(firstDrawn, 0); i <= order && i < size; ++i) moving = moving || Moving[i] != 0;
    return IsAbove(order, pixels, moving) == keepsAbove;
}

void DrawList::FindFirstDrawn() const {
    _firstDrawn.resize(_pieces.size());
    int next = 0;
    for (std::size_t i = 0; i < _pieces.size(); ++i) {
        _firstDrawn[i] = next;
        next = std::max(next, _pieces[i].LastDrawn + 1);
    }
}

// Whether each of its pairs of triangles was told as a Drawn of its own, in order.
bool DrawList::IsToldInPairs(std::size_t piece) const {
    // As Track tells them.
    constexpr float LargeArea = 96 * 96;
    constexpr std::uint32_t IndicesApart = 6;
    const Piece& cut = _pieces[piece];
    const Vec2 size = cut.Covers.Max - cut.Covers.Min;
    const auto pairs = static_cast<int>((cut.IndexCount + IndicesApart - 1) / IndicesApart);
    return !_isPerspective && cut.IndexCount > IndicesApart && size.x * size.y >= LargeArea &&
           cut.LastDrawn - _firstDrawn[piece] + 1 == pairs;
}

void DrawList::ShareStill(StillShare& share) const {
    FindFirstDrawn();
    const std::size_t end = share.Moving.size();
    share.Still.clear();
    Refill(share.WhollyStill, end, std::uint8_t{1});
    std::ranges::fill(share.DrawnOverFrom, std::numeric_limits<int>::max());
    share.DrawnOverInRow.assign(share.Columns > 0 ? share.DrawnOverFrom.size() / share.Columns : 0,
                                std::numeric_limits<int>::max());
    // As TileMask::Hide counts the tiles that a rectangle paints wholly, those at the target's edges cut short.
    share.HiddenBelow.assign(share.DrawnOverFrom.size(), -1);
    constexpr int Tile = FrameDamage::TileSize;
    const int rows = share.Columns > 0 ? static_cast<int>(share.HiddenBelow.size()) / share.Columns : 0;
    const int limitX = share.Target.X + share.Target.Width;
    const int limitY = share.Target.Y + share.Target.Height;
    for (std::size_t i = 0; i < _drawn.size(); ++i) {
        const PixelRect hides = _drawn[i].Hides.Intersection(share.Target);
        if (hides.IsEmpty()) continue;
        const int right = hides.X + hides.Width;
        const int top = hides.Y + hides.Height;
        const int firstColumn = (hides.X + Tile - 1) / Tile;
        const int lastColumn = (right >= limitX ? share.Columns : right / Tile) - 1;
        const int firstRow = (hides.Y + Tile - 1) / Tile;
        const int lastRow = (top >= limitY ? rows : top / Tile) - 1;
        for (int row = firstRow; row <= lastRow; ++row) {
            for (int column = firstColumn; column <= lastColumn; ++column) {
                share.HiddenBelow[static_cast<std::size_t>(row) * share.Columns + column] = static_cast<int>(i);
            }
        }
    }
    static const TileMask nothing;
    Culled none;
    Batch noBatch;
    // As CullTo cuts them, in the order in which they were added.
    for (std::size_t index = 0; index < _pieces.size(); ++index) {
        const Piece& cut = _pieces[index];
        // All that comes after the still end goes over the picture.
        if (cut.LastDrawn >= 0 && static_cast<std::size_t>(cut.LastDrawn) >= end) break;
        const PixelRect& covers = cut.Pixels;
        const auto inPieces = [&](const std::uint32_t* six, int order) {
            return CullInPieces(six, covers, nothing, order, none, noBatch, {.Settles = &share, .Order = order});
        };
        const Vec2 size = cut.Covers.Max - cut.Covers.Min;
        if (cut.IndexCount == 6 && size.x * size.y >= SmallestInPieces &&
            inPieces(&_indices[cut.FirstIndex], cut.LastDrawn)) {
            continue;
        }
        if (!IsToldInPairs(index)) {
            share.Settle(cut.LastDrawn, _firstDrawn[index], covers);
            continue;
        }
        for (std::uint32_t first = 0; first < cut.IndexCount; first += 6) {
            const int order = _firstDrawn[index] + static_cast<int>(first / 6);
            const std::uint32_t count = std::min(6u, cut.IndexCount - first);
            Vec2 min(Infinity);
            Vec2 max(-Infinity);
            for (std::uint32_t i = 0; i < count; ++i) {
                const Vec2 at =
                    Vec2(_worldToPixels * Vec4(_vertices[_indices[cut.FirstIndex + first + i]].Position, 1));
                min = glm::min(min, at);
                max = glm::max(max, at);
            }
            const Vec2 reach = max - min;
            if (count == 6 && reach.x * reach.y >= SmallestInPieces &&
                inPieces(&_indices[cut.FirstIndex + first], order)) {
                continue;
            }
            share.Settle(order, order, engine::OuterPixels(min, max).Intersection(covers));
        }
    }
}

void DrawList::CullTo(const TileMask& mask, Culled& culled, const StillShare* share, bool keepsAbove) const {
    if (share) FindFirstDrawn();
    _keepsCuts = share ? keepsAbove : !_stillEnd.has_value();
    // Large meshes, such as a trail round the track, are culled in pairs of triangles, as they are tracked.
    constexpr float LargeArea = 96 * 96;
    constexpr std::uint32_t IndicesApart = 6;
    culled.Vertices.clear();
    culled.Indices.clear();
    culled.Batches.clear();
    culled.PixelsCovered = 0;
    for (std::size_t batch = 0; batch < _batches.size(); ++batch) {
        // What all of a batch reaches holds what each of its meshes does.
        if (mask.Reached(_batches[batch].Covers).IsEmpty()) continue;
        _culling.clear();
        for (int i = _chains[batch].LastPiece; i != NoPiece; i = _pieces[i].Previous) _culling.push_back(i);
        Batch kept{.With = _batches[batch].With, .FirstIndex = static_cast<std::uint32_t>(culled.Indices.size())};
        const auto take = [&](std::uint32_t first, std::uint32_t count, const PixelRect& reached) {
            culled.Indices.insert(culled.Indices.end(), _indices.begin() + first, _indices.begin() + first + count);
            kept.Covers = kept.Covers.Union(reached);
            culled.PixelsCovered += static_cast<std::int64_t>(reached.Width) * reached.Height;
        };
        for (auto piece = _culling.rbegin(); piece != _culling.rend(); ++piece) {
            const Piece& cut = _pieces[*piece];
            const PixelRect& covers = cut.Pixels;
            const PixelRect reached = mask.Reached(covers, cut.LastDrawn);
            if (reached.IsEmpty()) continue;
            // A mesh that lies in the picture as a whole is asked about once, not unit by unit: over the picture none
            // of it is drawn, and into it all.
            const StillShare* unitShare = share;
            if (share && share->HoldsWhole(_firstDrawn[*piece], cut.LastDrawn, covers)) {
                if (keepsAbove) continue;
                unitShare = nullptr;
            }
            const auto isKept = [&](int order, int firstDrawn, const PixelRect& pixels) {
                return !unitShare || unitShare->Keeps(order, firstDrawn, pixels, keepsAbove);
            };
            const auto inPieces = [&](const std::uint32_t* six, int order) {
                return CullInPieces(six, covers, mask, cut.LastDrawn, culled, kept,
                                    {.Share = unitShare, .Order = order, .KeepsAbove = keepsAbove});
            };
            const Vec2 size = cut.Covers.Max - cut.Covers.Min;
            if (cut.IndexCount == IndicesApart && size.x * size.y >= SmallestInPieces &&
                inPieces(&_indices[cut.FirstIndex], cut.LastDrawn)) {
                continue;
            }
            const bool isInPairs = unitShare && IsToldInPairs(*piece);
            if (!isInPairs && unitShare && !isKept(cut.LastDrawn, _firstDrawn[*piece], covers)) continue;
            if (cut.IndexCount <= IndicesApart || _isPerspective || size.x * size.y < LargeArea) {
                take(cut.FirstIndex, cut.IndexCount, reached);
                continue;
            }
            for (std::uint32_t first = 0; first < cut.IndexCount; first += IndicesApart) {
                const int order = isInPairs ? _firstDrawn[*piece] + static_cast<int>(first / IndicesApart) : -1;
                const std::uint32_t count = std::min(IndicesApart, cut.IndexCount - first);
                Vec2 min(Infinity);
                Vec2 max(-Infinity);
                for (std::uint32_t i = 0; i < count; ++i) {
                    const Vec2 at =
                        Vec2(_worldToPixels * Vec4(_vertices[_indices[cut.FirstIndex + first + i]].Position, 1));
                    min = glm::min(min, at);
                    max = glm::max(max, at);
                }
                const Vec2 reach = max - min;
                if (count == IndicesApart && reach.x * reach.y >= SmallestInPieces &&
                    (isInPairs ? inPieces(&_indices[cut.FirstIndex + first], order)
                               : CullInPieces(&_indices[cut.FirstIndex + first], covers, mask, cut.LastDrawn, culled,
                                              kept))) {
                    continue;
                }
                const PixelRect pixels = engine::OuterPixels(min, max).Intersection(covers);
                if (isInPairs && !isKept(order, order, pixels)) continue;
                const PixelRect part = mask.Reached(pixels, cut.LastDrawn);
                if (!part.IsEmpty()) take(cut.FirstIndex + first, count, part);
            }
        }
        kept.IndexCount = static_cast<std::uint32_t>(culled.Indices.size()) - kept.FirstIndex;
        if (kept.IndexCount > 0) culled.Batches.push_back(kept);
    }
}

bool DrawList::HasQuadsToCut() const {
    return !_isPerspective && std::ranges::any_of(_pieces, [](const Piece& piece) {
        const Vec2 size = piece.Covers.Max - piece.Covers.Min;
        return size.x * size.y >= SmallestInPieces;
    });
}

// Draws an upright quad larger than a piece as the pieces of it that the grid cuts, keeping only those that reach a
// tile in which they can be seen. False, and nothing kept, if the quad is not one that can be cut so.
bool DrawList::CullInPieces(const std::uint32_t* six, const PixelRect& covers, const TileMask& mask, int order,
                            Culled& culled, Batch& batch, const StillShare::Choice& choice) const {
    if (_isPerspective) return false;
    Vec2 at[6];
    Vec2 low(Infinity);
    Vec2 high(-Infinity);
    for (int i = 0; i < 6; ++i) {
        at[i] = Vec2(_worldToPixels * Vec4(_vertices[six[i]].Position, 1));
        low = glm::min(low, at[i]);
        high = glm::max(high, at[i]);
    }
    constexpr float Piece = PieceSize;
    const glm::ivec2 firstLine = glm::ivec2(glm::floor(low / Piece)) + 1;
    const glm::ivec2 lastLine = glm::ivec2(glm::ceil(high / Piece)) - 1;
    // Not cut by the grid at all, or too small for pieces to pay.
    const Vec2 size = high - low;
    if ((firstLine.x > lastLine.x && firstLine.y > lastLine.y) || size.x * size.y < SmallestInPieces) return false;
    const auto corners = CornersOfQuad(at, low, high);
    if (!corners) return false;

    const Vertex* corner[4] = {};
    for (int i = 0; i < 6; ++i) corner[(*corners)[i]] = &_vertices[six[i]];
    Vec3 positions[4];
    Vec4 uvs[2][4];
    for (int i = 0; i < 4; ++i) {
        if (corner[i]->Color != corner[0]->Color) return false;
        positions[i] = corner[i]->Position;
        uvs[0][i] = {corner[i]->Uv[0], corner[i]->Uv[1]};
        uvs[1][i] = {corner[i]->Uv[2], corner[i]->Uv[3]};
    }
    if (!IsEven(positions) || !IsEven(uvs[0]) || !IsEven(uvs[1])) return false;

    // The grid's lines that cross the quad, with its own edges first and last.
    const auto linesOf = [&](int axis, std::vector<float>& lines) {
        lines.clear();
        lines.push_back(low[axis]);
        for (int line = firstLine[axis]; line <= lastLine[axis]; ++line) {
            lines.push_back(static_cast<float>(line) * Piece);
        }
        lines.push_back(high[axis]);
    };
    linesOf(0, _across);
    linesOf(1, _up);
    const std::size_t columns = _across.size();
    // The vertex where two lines cross, made when a piece that is kept first needs it, or taken from what was made of
    // the same quad before.
    Refill(_crossings, columns * _up.size(), -1);
    CutQuad* const cut = choice.Settles || !_keepsCuts ? nullptr : CutQuadOf(corner, _crossings.size());
    const auto vertexAt = [&](std::size_t column, std::size_t row) {
        const std::size_t at = row * columns + column;
        int& made = _crossings[at];
        if (made >= 0) return static_cast<std::uint32_t>(made);
        made = static_cast<int>(_vertexCount + culled.Vertices.size());
        if (cut && cut->IsMade[at]) {
            culled.Vertices.push_back(cut->Crossings[at]);
            return static_cast<std::uint32_t>(made);
        }
        // Exactly 0 and 1 at the quad's own edges, so that those stay where they were.
        const float s = column == 0 ? 0 : column + 1 == columns ? 1 : (_across[column] - low.x) / (high.x - low.x);
        const float t = row == 0 ? 0 : row + 1 == _up.size() ? 1 : (_up[row] - low.y) / (high.y - low.y);
        const auto mix = [&](const auto* values) {
            return Mix(Mix(values[0], values[1], s), Mix(values[2], values[3], s), t);
        };
        const Vec4 first = mix(uvs[0]);
        const Vec4 second = mix(uvs[1]);
        culled.Vertices.push_back({.Position = mix(positions),
                                   .Color = corner[0]->Color,
                                   .Uv = {Vec2(first.x, first.y), Vec2(first.z, first.w), Vec2(second.x, second.y),
                                          Vec2(second.z, second.w)}});
        if (cut) {
            cut->Crossings[at] = culled.Vertices.back();
            cut->IsMade[at] = 1;
        }
        return static_cast<std::uint32_t>(made);
    };
    // Only the pieces that meet what the whole quad reaches can reach anything themselves.
    const PixelRect within = choice.Settles ? covers : mask.Reached(covers, order);
    if (within.IsEmpty()) return true;
    // Pieces of a quad that lies in the picture as a whole go there as they are, each as Settle would put it.
    const bool isHeldWhole = choice.Settles && choice.Settles->HoldsWhole(choice.Order, choice.Order, covers);
    const auto isOutside = [](float low, float high, int from, int size) {
        return std::ceil(high) <= static_cast<float>(from) || std::floor(low) >= static_cast<float>(from + size);
    };
    for (std::size_t row = 0; row + 1 < _up.size(); ++row) {
        if (isOutside(_up[row], _up[row + 1], within.Y, within.Height)) continue;
        for (std::size_t column = 0; column + 1 < columns; ++column) {
            if (isOutside(_across[column], _across[column + 1], within.X, within.Width)) continue;
            const PixelRect piece =
                engine::OuterPixels(Vec2(_across[column], _up[row]), Vec2(_across[column + 1], _up[row + 1]))
                    .Intersection(covers);
            if (isHeldWhole) {
                choice.Settles->Still.push_back({piece, choice.Order});
                continue;
            }
            if (choice.Settles) {
                choice.Settles->Settle(choice.Order, choice.Order, piece);
                continue;
            }
            if (choice.Share && !choice.Share->Keeps(choice.Order, choice.Order, piece, choice.KeepsAbove)) continue;
            const PixelRect reached = mask.Reached(piece, order);
            if (reached.IsEmpty()) continue;
            const std::uint32_t lowLeft = vertexAt(column, row);
            const std::uint32_t lowRight = vertexAt(column + 1, row);
            const std::uint32_t highLeft = vertexAt(column, row + 1);
            const std::uint32_t highRight = vertexAt(column + 1, row + 1);
            culled.Indices.insert(culled.Indices.end(), {lowLeft, lowRight, highRight, highRight, highLeft, lowLeft});
            batch.Covers = batch.Covers.Union(reached);
            culled.PixelsCovered += static_cast<std::int64_t>(reached.Width) * reached.Height;
        }
    }
    return true;
}

DrawList::CutQuad* DrawList::CutQuadOf(const Vertex* const (&corner)[4], std::size_t crossings) const {
    // Past these, making the vertices again costs less than keeping them.
    constexpr std::size_t MostCrossings = 1024;
    constexpr std::size_t MostQuads = 32;
    if (crossings > MostCrossings) return nullptr;
    Fingerprint print;
    for (const Vertex* vertex : corner) print.AddBytesOf(std::span<const Vertex>(vertex, 1));
    const std::uint64_t key = print.AddBytesOf(std::span<const float>(&_worldToPixels[0][0], 16)).Value();
    const auto found = std::ranges::find(_cutQuads, key, &CutQuad::Key);
    if (found != _cutQuads.end() && found->Crossings.size() == crossings) {
        found->LastUsed = _listsBegun;
        return &*found;
    }
    CutQuad* quad = found != _cutQuads.end() ? &*found : nullptr;
    if (!quad && _cutQuads.size() < MostQuads) quad = &_cutQuads.emplace_back();
    if (!quad) quad = &*std::ranges::min_element(_cutQuads, {}, &CutQuad::LastUsed);
    quad->Key = key;
    quad->Crossings.resize(crossings);
    quad->IsMade.assign(crossings, 0);
    quad->LastUsed = _listsBegun;
    return quad;
}

void DrawList::End() {
    _sortedIndices.resize(_indices.size());
    auto cursor = static_cast<std::uint32_t>(_indices.size());
    for (std::size_t batch = _batches.size(); batch-- > 0;) {
        const std::uint32_t end = cursor;
        for (int i = _chains[batch].LastPiece; i != NoPiece; i = _pieces[i].Previous) {
            cursor -= _pieces[i].IndexCount;
            std::copy_n(&_indices[_pieces[i].FirstIndex], _pieces[i].IndexCount, &_sortedIndices[cursor]);
        }
        _batches[batch].FirstIndex = cursor;
        _batches[batch].IndexCount = end - cursor;
        _batches[batch].Covers = OuterPixels(_chains[batch].Covers);
    }
}

}  // namespace engine
