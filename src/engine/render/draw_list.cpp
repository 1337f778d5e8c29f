#include "engine/render/draw_list.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/render/frame_damage.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr float Infinity = std::numeric_limits<float>::infinity();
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

}  // namespace

PixelRect DrawList::OuterPixels(const Bounds& bounds) {
    return engine::OuterPixels(bounds.Min, bounds.Max);
}

bool DrawList::Bounds::Overlaps(const Bounds& other) const {
    return Min.x < other.Max.x && other.Min.x < Max.x && Min.y < other.Max.y && other.Min.y < Max.y;
}

void DrawList::Begin(const Mat4& worldToClip, const PixelRect& viewport, bool tracksChanges) {
    _tracksChanges = tracksChanges;
    _drawn.clear();
    _worldToClip = worldToClip;
    _worldToPixels = ClipToPixels(viewport) * worldToClip;
    _isPerspective = worldToClip[0].w != 0 || worldToClip[1].w != 0 || worldToClip[2].w != 0;
    _viewport = viewport;
    _clip.reset();
    _scissor = viewport;
    _opacity = 1;
    _vertices.clear();
    _indices.clear();
    _pieces.clear();
    _batches.clear();
    _chains.clear();
}

void DrawList::Add(const Mesh& mesh, Texture* texture, const Material* material) {
    if (mesh.IsEmpty() || _opacity <= 0) return;
    const std::size_t first = _vertices.size();
    _vertices.insert(_vertices.end(), mesh.Vertices.begin(), mesh.Vertices.end());
    const Extent extent = ApplyOpacity(std::span(_vertices).subspan(first));
    Commit(mesh, first, texture, material, extent, nullptr);
}

void DrawList::Add(const Mesh& mesh, const Mat4& toWorld, Texture* texture, const Material* material) {
    if (mesh.IsEmpty() || _opacity <= 0) return;
    const std::size_t first = _vertices.size();
    _vertices.insert(_vertices.end(), mesh.Vertices.begin(), mesh.Vertices.end());
    for (Vertex& vertex : std::span(_vertices).subspan(first)) vertex.Position = toWorld * Vec4(vertex.Position, 1);
    const Extent extent = ApplyOpacity(std::span(_vertices).subspan(first));
    Commit(mesh, first, texture, material, extent, nullptr);
}

void DrawList::Add(const Mesh& mesh, const Mat4& toWorld, Texture* texture, const Material* material, KeptMesh& kept) {
    if (mesh.IsEmpty() || _opacity <= 0) return;
    // Compared bit for bit, so that the same transform, even one that is not a number, finds what it made before.
    const bool isAsBefore =
        kept._holdsVertices && kept._opacity == _opacity && std::memcmp(&kept._toWorld, &toWorld, sizeof toWorld) == 0;
    if (!isAsBefore) {
        kept._vertices.assign(mesh.Vertices.begin(), mesh.Vertices.end());
        for (Vertex& vertex : kept._vertices) vertex.Position = toWorld * Vec4(vertex.Position, 1);
        const Extent extent = ApplyOpacity(kept._vertices);
        kept._min = extent.Min;
        kept._max = extent.Max;
        kept._anyAlpha = extent.AnyAlpha;
        kept._toWorld = toWorld;
        kept._opacity = _opacity;
        kept._key.reset();
        kept._partsMadeFor.reset();
        kept._holdsVertices = true;
    }
    const std::size_t first = _vertices.size();
    _vertices.insert(_vertices.end(), kept._vertices.begin(), kept._vertices.end());
    Commit(mesh, first, texture, material, {kept._min, kept._max, kept._anyAlpha}, &kept);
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
void DrawList::Commit(const Mesh& mesh, std::size_t firstVertex, Texture* texture, const Material* material,
                      const Extent& extent, KeptMesh* kept) {
    Bounds bounds = Project(extent.Min, extent.Max);
    bounds.Min = glm::max(bounds.Min, Vec2(_scissor.X, _scissor.Y));
    bounds.Max = glm::min(bounds.Max, Vec2(_scissor.X + _scissor.Width, _scissor.Y + _scissor.Height));
    const bool isVisible = extent.AnyAlpha && bounds.Min.x < bounds.Max.x && bounds.Min.y < bounds.Max.y;
    if (!isVisible) return _vertices.resize(firstVertex);

    const State state{texture ? texture : &Texture::White(), material ? material : Material::Default().get(), _scissor};
    Chain& chain = _chains[FindBatch(state, bounds)];
    _pieces.push_back({bounds, static_cast<std::uint32_t>(_indices.size()),
                       static_cast<std::uint32_t>(mesh.Indices.size()), chain.LastPiece});
    chain.LastPiece = static_cast<int>(_pieces.size()) - 1;
    chain.Covers = {glm::min(chain.Covers.Min, bounds.Min), glm::max(chain.Covers.Max, bounds.Max)};
    const std::size_t firstIndex = _indices.size();
    _indices.resize(firstIndex + mesh.Indices.size());
    const auto offset = static_cast<std::uint32_t>(firstVertex);
    std::uint32_t* out = &_indices[firstIndex];
    for (const std::uint16_t index : mesh.Indices) *out++ = offset + index;
    if (_tracksChanges) {
        Track(mesh, firstVertex, state, bounds, static_cast<std::uint32_t>(&chain - _chains.data()), kept);
    }
}

// A mesh that covers much is told in pairs of triangles, so that a trail that grows at one end and shrinks at the
// other changes only there. Each key is that of the state joined with one of the vertices alone, which a kept mesh
// remembers.
void DrawList::Track(const Mesh& mesh, std::size_t firstVertex, const State& state, const Bounds& bounds,
                     std::uint32_t batch, KeptMesh* kept) {
    constexpr float LargeArea = 96 * 96;
    constexpr std::size_t IndicesApart = 6;
    const Fingerprint common = Fingerprint().Add(state.Texture).Add(state.Material).Add(state.Scissor);
    const Vec2 size = bounds.Max - bounds.Min;
    if (mesh.Indices.size() <= IndicesApart || size.x * size.y < LargeArea) {
        std::optional<std::uint64_t> key = kept ? kept->_key : std::nullopt;
        if (!key) {
            key = Fingerprint()
                      .AddBytesOf(std::span<const Vertex>(_vertices).subspan(firstVertex))
                      .AddBytesOf(std::span<const std::uint16_t>(mesh.Indices))
                      .Value();
            if (kept) kept->_key = key;
        }
        _drawn.push_back({OuterPixels(bounds), Fingerprint(common).Add(*key).Value(), batch});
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
        const PixelRect hides =
            end - first == IndicesApart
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
    // Each corner of a triangle is a corner of the box, numbered by side; the two triangles leave out opposite corners,
    // so that they meet along a diagonal and fill the box.
    unsigned cornersOf[2] = {0, 0};
    for (std::size_t i = 0; i < six.size(); ++i) {
        const Vec2 at = Vec2(_worldToPixels * Vec4(_vertices[firstVertex + six[i]].Position, 1));
        if ((at.x != low.x && at.x != high.x) || (at.y != low.y && at.y != high.y)) return {};
        cornersOf[i / 3] |= 1u << ((at.x == high.x ? 1 : 0) + (at.y == high.y ? 2 : 0));
    }
    // Each leaves out one corner, and those two are opposite (0 and 3, or 1 and 2).
    const unsigned leftOut = (cornersOf[0] ^ 15u) | (cornersOf[1] ^ 15u);
    if (std::popcount(cornersOf[0]) != 3 || std::popcount(cornersOf[1]) != 3 || (leftOut != 9u && leftOut != 6u)) {
        return {};
    }
    // What is sampled lies within the box of the corners' coordinates; filtering and the smaller levels reach a few
    // texels beyond.
    constexpr int Reach = 4;
    const Vec2 size(state.Texture->Width(), state.Texture->Height());
    const glm::ivec2 texelLow = glm::ivec2(glm::floor(uvLow * size)) - Reach;
    const glm::ivec2 texelHigh = glm::ivec2(glm::ceil(uvHigh * size)) + Reach;
    if (!state.Texture->IsOpaqueWithin({texelLow.x, texelLow.y, texelHigh.x - texelLow.x, texelHigh.y - texelLow.y})) {
        return {};
    }
    // Only pixels whose centres lie well inside.
    const glm::ivec2 inLow = glm::ivec2(glm::ceil(low)) + 1;
    const glm::ivec2 inHigh = glm::ivec2(glm::floor(high)) - 1;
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

void DrawList::CullTo(const TileMask& mask, std::vector<std::uint32_t>& indices, std::vector<Batch>& batches) const {
    // Large meshes, such as a trail round the track, are culled in pairs of triangles, as they are tracked.
    constexpr float LargeArea = 96 * 96;
    constexpr std::uint32_t IndicesApart = 6;
    indices.clear();
    batches.clear();
    for (std::size_t batch = 0; batch < _batches.size(); ++batch) {
        _culling.clear();
        for (int i = _chains[batch].LastPiece; i != NoPiece; i = _pieces[i].Previous) _culling.push_back(i);
        Batch culled{.With = _batches[batch].With, .FirstIndex = static_cast<std::uint32_t>(indices.size())};
        const auto take = [&](std::uint32_t first, std::uint32_t count, const PixelRect& reached) {
            indices.insert(indices.end(), _indices.begin() + first, _indices.begin() + first + count);
            culled.Covers = culled.Covers.Union(reached);
        };
        for (auto piece = _culling.rbegin(); piece != _culling.rend(); ++piece) {
            const Piece& cut = _pieces[*piece];
            const PixelRect covers = OuterPixels(cut.Covers);
            const PixelRect reached = mask.Reached(covers);
            if (reached.IsEmpty()) continue;
            const Vec2 size = cut.Covers.Max - cut.Covers.Min;
            if (cut.IndexCount <= IndicesApart || _isPerspective || size.x * size.y < LargeArea) {
                take(cut.FirstIndex, cut.IndexCount, reached);
                continue;
            }
            for (std::uint32_t first = 0; first < cut.IndexCount; first += IndicesApart) {
                const std::uint32_t count = std::min(IndicesApart, cut.IndexCount - first);
                Vec2 min(Infinity);
                Vec2 max(-Infinity);
                for (std::uint32_t i = 0; i < count; ++i) {
                    const Vec2 at =
                        Vec2(_worldToPixels * Vec4(_vertices[_indices[cut.FirstIndex + first + i]].Position, 1));
                    min = glm::min(min, at);
                    max = glm::max(max, at);
                }
                const PixelRect part = mask.Reached(engine::OuterPixels(min, max).Intersection(covers));
                if (!part.IsEmpty()) take(cut.FirstIndex + first, count, part);
            }
        }
        culled.IndexCount = static_cast<std::uint32_t>(indices.size()) - culled.FirstIndex;
        if (culled.IndexCount > 0) batches.push_back(culled);
    }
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
