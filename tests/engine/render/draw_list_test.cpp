#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <optional>

#include "engine/core/random.h"
#include "engine/render/frame_damage.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

class DrawListTest : public testing::Test {
protected:
    DrawListTest() { _list.Begin(glm::ortho(0.0f, 100.0f, 0.0f, 100.0f), {0, 0, 100, 100}); }

    void Add(const Rect& area, int texture, Color color = Color::White()) {
        Mesh mesh;
        mesh.AddQuad(area, {}, color);
        _list.Add(mesh, &_textures.at(texture));
    }

    DrawList _list;
    std::array<Texture, 3> _textures{Texture(Bitmap()), Texture(Bitmap()), Texture(Bitmap())};
};

TEST_F(DrawListTest, CellsOfThreeLayersTakeThreeBatches) {
    for (int cell = 0; cell < 25; ++cell) {
        for (int layer = 0; layer < 3; ++layer) Add({cell % 5 * 20.0f, cell / 5 * 20.0f, 18, 18}, layer);
    }
    _list.End();
    EXPECT_EQ(_list.Batches().size(), 3u);
}

TEST_F(DrawListTest, ReorderingNeverSwapsMeshesThatOverlap) {
    Random random(7);
    std::vector<Rect> areas;
    std::vector<int> textures;
    for (int i = 0; i < 400; ++i) {
        areas.push_back({random.Range(0.0f, 90.0f), random.Range(0.0f, 90.0f), random.Range(1.0f, 9.0f), 6});
        textures.push_back(random.Range(0, 3));
        Add(areas.back(), textures.back());
    }
    _list.End();

    std::vector<std::size_t> drawn;
    for (const DrawList::Batch& batch : _list.Batches()) {
        for (std::size_t i = 0; i < batch.IndexCount; i += 6) {
            const std::size_t quad = _list.Indices()[batch.FirstIndex + i] / 4;
            ASSERT_EQ(batch.With.Texture, &_textures.at(textures[quad]));
            for (const std::size_t earlier : drawn)
                ASSERT_TRUE(earlier < quad || !areas[earlier].Overlaps(areas[quad]));
            drawn.push_back(quad);
        }
    }
    EXPECT_EQ(drawn.size(), areas.size());
    EXPECT_LT(_list.Batches().size(), 40u);
}

TEST_F(DrawListTest, DropsWhatCannotBeSeenAndFadesTheRest) {
    Add({101, 0, 10, 10}, 0);
    Add({0, 0, 10, 10}, 0, Color::Clear());
    _list.SetClip(ClipArea{{50, 50, 0}, {60, 60, 0}});
    Add({0, 0, 10, 10}, 0);
    _list.SetOpacity(0.5f);
    Add({45, 45, 10, 10}, 1);
    _list.End();

    ASSERT_EQ(_list.Vertices().size(), 4u);
    EXPECT_EQ(_list.Vertices()[0].Color.A, 128);
    EXPECT_EQ(_list.Batches()[0].With.Scissor, (PixelRect{50, 50, 10, 10}));
}

// A mesh whose box holds no pixel's centre makes no fragment: one that pops up from nothing must not keep the layers
// around it in calls of their own while it is that small. One that holds a centre, however small, is drawn.
TEST_F(DrawListTest, AMeshThatReachesNoPixelsCentreIsLeftOutAndKeepsNoBatchesApart) {
    const struct {
        Rect Area;
        bool IsDrawn;
    } cases[] = {
        {{30.6f, 30.6f, 0.3f, 0.3f}, false},  // between four centres
        {{30.5f, 40.0f, 0, 9}, false},        // no width at all
        {{30.0f, 50.6f, 9, 0.8f}, false},     // wide, but between two rows of centres
        {{30.4f, 60.4f, 0.2f, 0.2f}, true},   // small, over a centre
    };
    for (const auto& [area, isDrawn] : cases) {
        _list.Begin(glm::ortho(0.0f, 100.0f, 0.0f, 100.0f), {0, 0, 100, 100});
        Add({area.X - 5, area.Y - 5, 15, 15}, 0);
        Add(area, 1);
        Add({area.X - 4, area.Y - 4, 15, 15}, 0);
        _list.End();
        EXPECT_EQ(_list.Batches().size(), isDrawn ? 3u : 1u) << area.X << "," << area.Y;
        EXPECT_EQ(_list.Vertices().size(), isDrawn ? 12u : 8u) << area.X << "," << area.Y;
    }
}

// Drawing a frame only where it changed sends the rasteriser only the triangles that reach the damaged tiles.
TEST_F(DrawListTest, CullingKeepsOnlyWhatReachesTheMarkedTilesInItsOrder) {
    Add({2, 2, 5, 5}, 0);
    Add({40, 40, 10, 10}, 0);
    // Large enough to be culled triangle by triangle.
    Mesh large;
    for (const Rect& quad : {Rect{0, 30, 8, 8}, Rect{90, 90, 8, 8}, Rect{1, 1, 4, 4}})
        large.AddQuad(quad, {}, Color::White());
    _list.Add(large, &_textures.at(1));
    Add({50, 50, 5, 5}, 2);
    _list.End();

    TileMask mask;
    const PixelRect areas[] = {{0, 0, 16, 16}, {80, 80, 20, 20}};
    mask.Mark({0, 0, 100, 100}, areas, 16);
    EXPECT_EQ(mask.Reached({10, 10, 50, 50}), (PixelRect{10, 10, 6, 6}));
    EXPECT_EQ(mask.Reached({20, 20, 40, 40}), PixelRect{});

    DrawList::Culled culled;
    _list.CullTo(mask, culled);
    const std::vector<std::uint32_t>& indices = culled.Indices;
    const std::vector<DrawList::Batch>& batches = culled.Batches;
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0].With.Texture, &_textures.at(0));
    EXPECT_EQ(batches[0].Covers, (PixelRect{2, 2, 5, 5}));
    EXPECT_EQ(batches[1].With.Texture, &_textures.at(1));
    EXPECT_EQ(batches[1].Covers, (PixelRect{1, 1, 97, 97}));
    std::vector<std::uint32_t> quads;
    for (const DrawList::Batch& batch : batches) {
        for (std::uint32_t i = 0; i < batch.IndexCount; i += 6) quads.push_back(indices[batch.FirstIndex + i] / 4);
    }
    // The first quad, then the large mesh's second and third; its first and the quads outside are left out.
    EXPECT_EQ(quads, (std::vector<std::uint32_t>{0, 3, 4}));
    EXPECT_EQ(indices.size(), 18u);
}

// What an upright quad of opaque texels paints hides whatever lay under it; the damage of a frame is told so.
TEST(DrawListHidesTest, OnlyAnUprightQuadOfOpaqueTexelsHidesWhatIsUnder) {
    Texture opaque(Bitmap(64, 64, {200, 0, 0, 255}));
    Bitmap holed(64, 64, {200, 0, 0, 255});
    holed.At(40, 30).A = 0;
    Texture clear(std::move(holed));
    opaque.Bind();
    clear.Bind();

    struct Case {
        const char* What;
        Texture* With;
        Color32 Tint;
        float Turn;
        bool Hides;
    };
    const Case cases[] = {{"opaque", &opaque, {255, 255, 255, 255}, 0, true},
                          {"a texel let through", &clear, {255, 255, 255, 255}, 0, false},
                          {"faded", &opaque, {255, 255, 255, 254}, 0, false},
                          {"turned", &opaque, {255, 255, 255, 255}, 0.1f, false}};
    for (const Case& c : cases) {
        DrawList list;
        list.Begin(glm::ortho(0.0f, 200.0f, 0.0f, 200.0f), {0, 0, 200, 200}, true);
        Mesh mesh;
        mesh.AddQuad({10, 10, 100, 100}, {0, 0, 1, 1}, c.Tint);
        mesh.AddQuad({120, 10, 60, 60}, {0, 0, 1, 1}, c.Tint);
        list.Add(mesh, glm::rotate(Mat4(1), c.Turn, Vec3(0, 0, 1)), c.With);
        list.End();
        ASSERT_EQ(list.DrawnMeshes().size(), 2u) << c.What;
        const PixelRect expected = c.Hides ? PixelRect{11, 11, 98, 98} : PixelRect{};
        EXPECT_EQ(list.DrawnMeshes()[0].Hides, expected) << c.What;
    }
}

// A large quad is drawn in pieces of a grid of the target's pixels that is the same whatever is damaged, so that frames
// drawn whole and in part draw the same triangles; only the pieces that reach a marked tile are kept.
TEST(DrawListPiecesTest, ALargeQuadIsCutAlongTheGridAndOnlyThePiecesThatReachTheDamageAreKept) {
    constexpr float Grid = DrawList::PieceSize;
    DrawList list;
    const PixelRect target{0, 0, 400, 400};
    list.Begin(glm::ortho(0.0f, 400.0f, 0.0f, 400.0f), target);
    Texture texture((Bitmap()));
    const Rect quad{10, 20, 3 * Grid, 2.5f * Grid};
    Mesh large;
    large.AddQuad(quad, {0, 0, 1, 1}, {200, 100, 50, 255});
    list.Add(large, &texture);
    // One that changes its colour across cannot be cut, and is kept whole.
    Mesh shaded;
    shaded.AddQuad(Rect{10, 300, 3 * Grid, 1.5f * Grid}, {0, 0, 1, 1}, Color32(255, 255, 255, 255));
    shaded.Vertices[2].Color = {0, 0, 0, 255};
    list.Add(shaded, &texture);
    list.End();

    TileMask mask;
    const PixelRect damaged[] = {{static_cast<int>(Grid) + 3, static_cast<int>(Grid) + 3, 4, 4}, {20, 310, 4, 4}};
    mask.Mark(target, damaged, FrameDamage::TileSize);
    DrawList::Culled culled;
    list.CullTo(mask, culled);
    ASSERT_EQ(culled.Batches.size(), 1u);
    // The one piece that holds the first damaged tile, and the shaded quad as it was.
    ASSERT_EQ(culled.Indices.size(), 12u);
    ASSERT_EQ(culled.Vertices.size(), 4u);
    const auto first = static_cast<std::uint32_t>(list.Vertices().size());
    for (int i = 0; i < 6; ++i) EXPECT_GE(culled.Indices[i], first);
    for (int i = 6; i < 12; ++i) EXPECT_LT(culled.Indices[i], first);
    for (const Vertex& vertex : culled.Vertices) {
        const Vec2 at(vertex.Position);
        EXPECT_TRUE(at.x == Grid || at.x == 2 * Grid) << at.x;
        EXPECT_TRUE(at.y == Grid || at.y == 2 * Grid) << at.y;
        EXPECT_NEAR(vertex.Uv[0].x, (at.x - quad.X) / quad.Width, 1e-6f);
        EXPECT_NEAR(vertex.Uv[0].y, (at.y - quad.Y) / quad.Height, 1e-6f);
        EXPECT_EQ(vertex.Color, Color32(200, 100, 50, 255));
    }

    // Everywhere marked, the pieces fill the quad, and those at its corners keep its own corners exactly.
    const PixelRect all[] = {target};
    mask.Mark(target, all, FrameDamage::TileSize);
    list.CullTo(mask, culled);
    ASSERT_EQ(culled.Indices.size(), (4 * 3 + 1) * 6u);
    float area = 0;
    for (std::size_t i = 0; i + 6 <= 4 * 3 * 6; i += 6) {
        Vec2 low(1e9f);
        Vec2 high(-1e9f);
        for (std::size_t j = i; j < i + 6; ++j) {
            const Vec2 at(culled.Vertices[culled.Indices[j] - first].Position);
            low = glm::min(low, at);
            high = glm::max(high, at);
        }
        area += (high.x - low.x) * (high.y - low.y);
    }
    EXPECT_FLOAT_EQ(area, quad.Width * quad.Height);
    for (const Vertex& corner : large.Vertices) {
        EXPECT_TRUE(std::ranges::any_of(culled.Vertices, [&](const Vertex& vertex) {
            return vertex.Position == corner.Position && vertex.Uv[0] == corner.Uv[0];
        }));
    }
    EXPECT_EQ(culled.Batches[0].Covers,
              (PixelRect{10, 20, 3 * static_cast<int>(Grid), 280 + 3 * static_cast<int>(Grid) / 2}));
}

// A list used frame after frame cuts a quad as a new list would, whether the quad is as it was, moved, changed or back,
// and whichever of its pieces each frame keeps.
TEST(DrawListPiecesTest, AQuadCutAgainInLaterFramesGivesThePiecesOfCuttingItAnew) {
    constexpr float Grid = DrawList::PieceSize;
    const PixelRect target{0, 0, 400, 400};
    Texture texture((Bitmap()));
    struct Frame {
        const char* What;
        Rect Quad;
        Rect Uv;
        PixelRect Damaged;
    };
    const Rect first{10, 20, 3 * Grid, 2.5f * Grid};
    const Frame frames[] = {
        {"first", first, {0, 0, 1, 1}, {70, 70, 4, 4}},
        {"the same, damaged elsewhere", first, {0, 0, 1, 1}, {10, 20, 200, 40}},
        {"the same, all of it", first, {0, 0, 1, 1}, target},
        {"moved", {30, 20, 3 * Grid, 2.5f * Grid}, {0, 0, 1, 1}, target},
        {"another part of its texture", first, {0, 0, 0.5f, 1}, target},
        {"as at first", first, {0, 0, 1, 1}, target},
    };
    DrawList reused;
    const auto cut = [&](DrawList& list, const Frame& frame, DrawList::Culled& culled) {
        list.Begin(glm::ortho(0.0f, 400.0f, 0.0f, 400.0f), target);
        Mesh mesh;
        mesh.AddQuad(frame.Quad, frame.Uv, {200, 100, 50, 255});
        list.Add(mesh, &texture);
        list.End();
        TileMask mask;
        const PixelRect damaged[] = {frame.Damaged};
        mask.Mark(target, damaged, FrameDamage::TileSize);
        list.CullTo(mask, culled);
    };
    for (const Frame& frame : frames) {
        DrawList fresh;
        DrawList::Culled again;
        DrawList::Culled anew;
        cut(reused, frame, again);
        cut(fresh, frame, anew);
        ASSERT_FALSE(anew.Vertices.empty()) << frame.What;
        EXPECT_TRUE(
            std::ranges::equal(std::as_bytes(std::span(again.Vertices)), std::as_bytes(std::span(anew.Vertices))))
            << frame.What;
        EXPECT_EQ(again.Indices, anew.Indices) << frame.What;
    }
}

// The pixels that a panel with round corners says it hides are painted opaque whatever lay under them.
TEST(DrawListHidesTest, APanelWithRoundCornersHidesOnlyWhatItPaintsOpaque) {
    Bitmap rounded(256, 256, {40, 160, 90, 255});
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            const int across = std::min(x, 255 - x);
            const int up = std::min(y, 255 - y);
            if (across < 20 && up < 20 && (20 - across) * (20 - across) + (20 - up) * (20 - up) > 400) {
                rounded.At(x, y) = {0, 0, 0, 0};
            }
        }
    }
    Texture panel(std::move(rounded));
    panel.Bind();

    DrawList list;
    list.Begin(glm::ortho(0.0f, 200.0f, 0.0f, 200.0f), {0, 0, 200, 200}, true);
    Mesh mesh;
    mesh.AddQuad({20, 30, 150, 120}, {0, 0, 1, 1}, Color32(255, 255, 255, 255));
    list.Add(mesh, &panel);
    list.End();
    ASSERT_EQ(list.DrawnMeshes().size(), 1u);
    const PixelRect hides = list.DrawnMeshes()[0].Hides;
    // Most of the middle, and none of the corners.
    EXPECT_GT(hides.Width * hides.Height, 150 * 120 / 3);
    EXPECT_EQ(hides.Intersection({20, 30, 150, 120}), hides);

    std::vector<Bitmap> drawn;
    for (const Color color : {Color{1, 0, 0, 1}, Color{0, 0, 1, 1}}) {
        RenderTexture target(200, 200);
        target.Clear({0, 0, 200, 200}, color);
        target.Draw(list);
        drawn.push_back(target.ReadPixels());
    }
    int differing = 0;
    for (int y = hides.Y; y < hides.Y + hides.Height; ++y) {
        for (int x = hides.X; x < hides.X + hides.Width; ++x) differing += drawn[0].At(x, y) != drawn[1].At(x, y);
    }
    EXPECT_EQ(differing, 0);
    // The corners do let what is under them through.
    EXPECT_NE(drawn[0].At(21, 31), drawn[1].At(21, 31));
}

// A mesh whose owner keeps what the list made of it gives, frame after frame, the vertices and damage that working
// it out anew gives, whatever changed in between.
TEST(DrawListKeptTest, AKeptMeshGivesWhatWorkingItOutAgainGives) {
    // Opaque, so that the large mesh's quads hide what is under them once the texture's opacity is known.
    Texture page(Bitmap(64, 64, {200, 0, 0, 255}));
    Texture other(Bitmap(64, 64, {0, 200, 0, 255}));
    Mesh small;
    small.AddQuad({10, 10, 20, 20}, {0, 0, 1, 1}, Color::White());
    // Large enough to be tracked quad by quad.
    Mesh large;
    for (const Rect& quad : {Rect{10, 40, 100, 100}, Rect{120, 10, 60, 60}, Rect{20, 150, 30, 30}})
        large.AddQuad(quad, {0, 0, 1, 1}, Color::White());
    // One quad large enough to hide what lies under it, as a panel does.
    Mesh panel;
    panel.AddQuad({30, 30, 120, 120}, {0, 0, 1, 1}, Color::White());

    struct Frame {
        const char* What;
        Mat4 ToWorld{1};
        float Opacity = 1;
        std::optional<ClipArea> Clip;
        Texture* With = nullptr;
        bool ChangesMesh = false;
        bool BindsPage = false;
    };
    const Mat4 moved = glm::translate(Mat4(1), Vec3(5, 3, 0));
    const Frame frames[] = {
        {"first", Mat4(1), 1, {}, &page},
        {"the same", Mat4(1), 1, {}, &page},
        {"moved", moved, 1, {}, &page},
        {"faded", moved, 0.5f, {}, &page},
        {"clipped", moved, 0.5f, ClipArea{{0, 0, 0}, {100, 100, 0}}, &page},
        {"another texture", moved, 1, {}, &other},
        {"the first texture again", moved, 1, {}, &page},
        {"its opacity known", moved, 1, {}, &page, false, true},
        {"the same again", moved, 1, {}, &page},
        {"the mesh changed", moved, 1, {}, &page, true},
        {"the same at last", moved, 1, {}, &page},
    };
    KeptMesh keptSmall;
    KeptMesh keptLarge;
    KeptMesh keptPanel;
    for (const Frame& frame : frames) {
        if (frame.ChangesMesh) {
            for (Mesh* mesh : {&small, &large, &panel}) {
                for (Vertex& vertex : mesh->Vertices) vertex.Color = {255, 255, 255, 200};
            }
            keptSmall.MeshChanged();
            keptLarge.MeshChanged();
            keptPanel.MeshChanged();
        }
        if (frame.BindsPage) page.Bind();
        DrawList withKept;
        DrawList anew;
        for (DrawList* list : {&withKept, &anew}) {
            list->Begin(glm::ortho(0.0f, 200.0f, 0.0f, 200.0f), {0, 0, 200, 200}, true);
            list->SetClip(frame.Clip);
            list->SetOpacity(frame.Opacity);
        }
        withKept.Add(small, frame.ToWorld, frame.With, nullptr, keptSmall);
        withKept.Add(large, frame.ToWorld, frame.With, nullptr, keptLarge);
        withKept.Add(panel, frame.ToWorld, frame.With, nullptr, keptPanel);
        anew.Add(small, frame.ToWorld, frame.With);
        anew.Add(large, frame.ToWorld, frame.With);
        anew.Add(panel, frame.ToWorld, frame.With);
        withKept.End();
        anew.End();

        ASSERT_EQ(withKept.Vertices().size(), anew.Vertices().size()) << frame.What;
        EXPECT_TRUE(std::ranges::equal(std::as_bytes(withKept.Vertices()), std::as_bytes(anew.Vertices())))
            << frame.What;
        ASSERT_EQ(withKept.DrawnMeshes().size(), anew.DrawnMeshes().size()) << frame.What;
        for (std::size_t i = 0; i < anew.DrawnMeshes().size(); ++i) {
            const DrawList::Drawn& kept = withKept.DrawnMeshes()[i];
            const DrawList::Drawn& made = anew.DrawnMeshes()[i];
            EXPECT_EQ(kept.Covers, made.Covers) << frame.What << ", item " << i;
            EXPECT_EQ(kept.Key, made.Key) << frame.What << ", item " << i;
            EXPECT_EQ(kept.Hides, made.Hides) << frame.What << ", item " << i;
        }
        if (frame.BindsPage) {
            EXPECT_FALSE(anew.DrawnMeshes()[1].Hides.IsEmpty()) << "nothing showed the opacity";
            EXPECT_FALSE(anew.DrawnMeshes().back().Hides.IsEmpty()) << "the panel hides nothing";
        }
    }
}

// A kept mesh that creeps is drawn where it was until it has gone a quarter of a pixel, and where it is once it stops
// or has crept on for some frames.
TEST(DrawListKeptTest, AMeshThatCreepsIsDrawnWhereItWasUntilItHasGoneAQuarterOfAPixelOrStops) {
    Texture texture((Bitmap()));
    Mesh mesh;
    mesh.AddQuad({10, 10, 20, 20}, {0, 0, 1, 1}, Color::White());
    // A pixel is a unit here. Each frame: how far the mesh is across, its opacity, and where it is drawn.
    struct Frame {
        const char* What;
        float At;
        float Opacity;
        float DrawnAt;
    };
    const Frame frames[] = {
        {"first", 0, 1, 0},
        {"crept a tenth", 0.1f, 1, 0},
        {"crept two tenths", 0.2f, 1, 0},
        {"gone three tenths", 0.3f, 1, 0.3f},
        {"crept back a tenth", 0.2f, 1, 0.3f},
        {"at rest there", 0.2f, 1, 0.2f},
        {"crept, but faded", 0.25f, 0.5f, 0.25f},
        {"crept on", 0.35f, 0.5f, 0.25f},
        {"gone down", 0.25f, 0.5f, 0.25f},
        {"not a number", NAN, 0.5f, NAN},
    };
    KeptMesh kept;
    std::optional<std::uint64_t> keyBefore;
    float drawnBefore = 0;
    for (const Frame& frame : frames) {
        DrawList list;
        list.Begin(glm::ortho(0.0f, 100.0f, 0.0f, 100.0f), {0, 0, 100, 100}, true);
        list.SetOpacity(frame.Opacity);
        list.Add(mesh, glm::translate(Mat4(1), Vec3(frame.At, 0, 0)), &texture, nullptr, kept);
        list.End();
        if (std::isnan(frame.DrawnAt)) {
            EXPECT_TRUE(list.DrawnMeshes().empty()) << frame.What;
            continue;
        }
        ASSERT_EQ(list.Vertices().size(), 4u) << frame.What;
        const float drawnAt = list.Vertices()[0].Position.x - mesh.Vertices[0].Position.x;
        EXPECT_NEAR(drawnAt, frame.DrawnAt, 1e-4f) << frame.What;
        ASSERT_EQ(list.DrawnMeshes().size(), 1u) << frame.What;
        // Drawn where it was, it changes nothing on the screen.
        if (keyBefore) {
            EXPECT_EQ(list.DrawnMeshes()[0].Key == *keyBefore, drawnAt == drawnBefore) << frame.What;
        }
        keyBefore = list.DrawnMeshes()[0].Key;
        drawnBefore = drawnAt;
    }

    // What goes on creeping is drawn where it is at least once in so many frames.
    KeptMesh creeping;
    for (int frame = 0; frame <= DrawList::MostFramesHeld + 1; ++frame) {
        const float at = 0.01f * static_cast<float>(frame);
        DrawList list;
        list.Begin(glm::ortho(0.0f, 100.0f, 0.0f, 100.0f), {0, 0, 100, 100}, true);
        list.Add(mesh, glm::translate(Mat4(1), Vec3(at, 0, 0)), &texture, nullptr, creeping);
        list.End();
        const bool isPlaced = frame == 0 || frame == DrawList::MostFramesHeld + 1;
        EXPECT_NEAR(list.Vertices()[0].Position.x - mesh.Vertices[0].Position.x, isPlaced ? at : 0, 1e-4f) << frame;
    }
}

// What lies still under what moves is shared between the picture and what goes over it piece by piece; a large quad
// that is settled or culled as a whole gives what its pieces would one by one.
TEST(DrawListStillTest, EachPieceOfALargeQuadGoesOverThePictureOnlyWhereSomethingMovingCameBeforeIt) {
    const PixelRect target{0, 0, 320, 320};
    Texture texture((Bitmap()));
    // Before the still end: a small quad under the large one's first piece, the large quad (4 by 3 pieces of 64) and a
    // small quad over its last piece; after it, one that always goes over the picture.
    const Rect under{10, 10, 20, 20};
    const Rect large{0, 0, 4.0f * DrawList::PieceSize, 3.0f * DrawList::PieceSize};
    const Rect over{200, 150, 20, 20};
    struct Case {
        const char* What;
        std::array<std::uint8_t, 3> Moving;  // the small one under, the large one, the small one over
        std::size_t QuadsAbove;              // that go over the picture, besides the last one's
        std::size_t PiecesOfLargeAbove;
    };
    const Case cases[] = {
        {"nothing moves", {0, 0, 0}, 0, 0},
        {"the one under moves", {1, 0, 0}, 2, 1},
        {"the large one moves", {0, 1, 0}, 13, 12},
        {"the one over moves", {0, 0, 1}, 1, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.What);
        DrawList list;
        list.Begin(glm::ortho(0.0f, 320.0f, 0.0f, 320.0f), target, true);
        for (const Rect& area : {under, large, over}) {
            Mesh mesh;
            mesh.AddQuad(area, {0, 0, 1, 1}, Color::White());
            list.Add(mesh, &texture);
        }
        list.MarkStillEnd();
        Mesh last;
        last.AddQuad({100, 250, 20, 20}, {0, 0, 1, 1}, Color::White());
        list.Add(last, &texture);
        list.End();
        ASSERT_EQ(list.StillEnd(), 3u);

        StillShare share;
        share.Moving = test.Moving;
        share.Target = target;
        share.Columns = target.Width / FrameDamage::TileSize;
        share.DrawnOverFrom.resize(static_cast<std::size_t>(share.Columns) * (target.Height / FrameDamage::TileSize));
        list.ShareStill(share);
        // The units left in the picture: the pieces of the large quad, and the small quads, as they are still.
        const auto largeInPicture = std::ranges::count(share.Still, 1, &StillShare::Unit::Drawn);
        EXPECT_EQ(static_cast<std::size_t>(largeInPicture), 12 - test.PiecesOfLargeAbove);
        EXPECT_EQ(share.Still.size(), 12 - test.PiecesOfLargeAbove + 2 - (test.QuadsAbove - test.PiecesOfLargeAbove));

        TileMask mask;
        const PixelRect all[] = {target};
        mask.Mark(target, all, FrameDamage::TileSize);
        DrawList::Culled above;
        DrawList::Culled picture;
        DrawList::Culled whole;
        list.CullTo(mask, above, &share, true);
        list.CullTo(mask, picture, &share, false);
        list.CullTo(mask, whole);
        // Over the picture, and in it, each quad or piece once; and the two together are all of it.
        EXPECT_EQ(above.Indices.size(), (test.QuadsAbove + 1) * 6);
        EXPECT_EQ(picture.Indices.size(), (12 + 2 + 1 - test.QuadsAbove - 1) * 6);
        EXPECT_EQ(above.Indices.size() + picture.Indices.size(), whole.Indices.size());
        // The small quad under the large one's first piece takes that piece over the picture with it.
        if (test.Moving[0] != 0) {
            const auto reachesCorner = [&](const DrawList::Culled& culled) {
                return std::ranges::any_of(culled.Vertices, [](const Vertex& vertex) {
                    return vertex.Position.x == DrawList::PieceSize && vertex.Position.y == DrawList::PieceSize;
                });
            };
            EXPECT_TRUE(reachesCorner(above));
        }
    }
}

}  // namespace
}  // namespace engine
