#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/stored_texture.h"
#include "support/engine_test.h"
#include "support/pixels.h"

namespace test {
namespace {

// A black screen of 100 x 100 pixels that shows 10 x 10 units, with the origin in the middle.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() {
        Screen::Resize({100, 100});
        _camera = Make("{z: -10, components: {Camera: {OrthographicSize: 5, Clears: true}}}")->GetComponent<Camera>();
    }

    // A square of 4 x 4 units in the middle.
    Ref<SpriteRenderer> Square(const std::string& fields, const std::string& placement = "z: 0") {
        return Make(fmt::format(
                        "{{scale: 4, {}, components: {{SpriteRenderer: {{Sprite: test/render/square.svg, {}}}}}}}",
                        placement, fields))
            ->GetComponent<SpriteRenderer>();
    }

    static Color32 Middle() { return Screenshot().At(50, 50); }

    Ref<Camera> _camera;
};

TEST_F(DrawingTest, SpriteIsUprightOnItsPivotAndBlendsWithoutDarkening) {
    _camera->BackgroundColor = {0, 0, 1, 1};
    Make("components: {SpriteRenderer: {Sprite: test/render/quarters.svg}}");

    const Bitmap shot = Screenshot();
    EXPECT_THAT(shot.At(40, 59), IsColor("#ff0000"));
    EXPECT_THAT(shot.At(79, 59), IsColor("#00ff00"));
    EXPECT_THAT(shot.At(70, 45), IsColor("#8080ff"));
    EXPECT_THAT(shot.At(39, 55), IsColor("#0000ff"));
    EXPECT_THAT(shot.At(80, 55), IsColor("#0000ff"));
}

TEST_F(DrawingTest, OrderIsLayerThenOrderThenDistance) {
    const auto red = Square("Color: '#f00'", "z: -1");
    const auto green = Square("Color: '#0f0'");
    EXPECT_THAT(Middle(), IsColor("#f00"));
    green->SortingOrder = 1;
    EXPECT_THAT(Middle(), IsColor("#0f0"));
    red->SortingLayer = 1;
    EXPECT_THAT(Middle(), IsColor("#f00"));
    red->SetEnabled(false);
    EXPECT_THAT(Middle(), IsColor("#0f0"));
}

TEST_F(DrawingTest, CamerasDrawTheirLayersIntoTheirViewportsByDepth) {
    Square("Color: '#f00'")->Object().SetLayer(3);
    _camera->CullingMask = 1;
    const auto side = Make(R"(
        z: -10
        components:
          Camera: {OrthographicSize: 5, Depth: 1, CullingMask: [3], Viewport: [0.5, 0, 0.5, 1],
                   Clears: true, BackgroundColor: "#00f"})")
                          ->GetComponent<Camera>();

    const Bitmap shot = Screenshot();
    EXPECT_THAT(shot.At(45, 50), IsColor("#000"));
    EXPECT_THAT(shot.At(52, 50), IsColor("#00f"));
    EXPECT_THAT(shot.At(57, 50), IsColor("#f00"));

    side->Depth = -1;
    EXPECT_THAT(Screenshot().At(57, 50), IsColor("#000"));

    // Where a swipe begins and ends.
    side->Depth = 1;
    side->Viewport = {1, 0, -0.02f, 1};
    side->SetAspect(0);
    EXPECT_THAT(Screenshot().At(99, 50), IsColor("#000"));
}

TEST_F(DrawingTest, ConversionsAgreeWithWhatIsDrawn) {
    const auto dot = Square("Color: '#f00'", "at: [2, 1], z: 3");
    dot->GetTransform().SetLocalScale(0.8f);
    _camera->GetTransform().SetLocalEulerAngles({0, 5, 30});
    _camera->Viewport = {0.2f, 0.1f, 0.8f, 0.7f};
    for (const bool orthographic : {true, false}) {
        _camera->Orthographic = orthographic;
        const Vec3 world = dot->GetTransform().Position();
        const Vec3 screen = _camera->WorldToScreenPoint(world);
        EXPECT_THAT(Screenshot().At(screen.x, screen.y), IsColor("#f00"));
        EXPECT_LT(glm::distance(_camera->ScreenToWorldPoint(screen), world), 1e-3f);
        const Ray ray = _camera->ScreenPointToRay(screen);
        EXPECT_LT(glm::length(glm::cross(world - ray.Origin, ray.Direction)), 1e-2f);
    }
}

TEST_F(DrawingTest, MaterialsOfOneShaderKeepTheirOwnValuesKeywordsAndBlending) {
    _camera->BackgroundColor = {0, 0, 1, 1};
    const auto square = Square("Material: {Shader: test/render/probe.glsl}");
    const std::shared_ptr<Material> shared = square->Material;
    square->Material = shared->Clone();

    square->Material->SetColor("_Color", {1, 0, 0, 0.5f});
    EXPECT_THAT(Middle(), IsColor("#800080"));
    square->Material->SetFloat("_Destination", static_cast<float>(BlendFactor::One));
    EXPECT_THAT(Middle(), IsColor("#8000ff"));

    square->Material = shared;
    EXPECT_THAT(Middle(), IsColor("#00ff00")) << "the shader's default, not the value of the last material";
    shared->SetKeyword("INVERT", true);
    EXPECT_THAT(Middle(), IsColor("#ffff00"));
    shared->SetKeyword("INVERT", false);
    Shader::SetGlobalKeyword("PATTERN", true);
    EXPECT_THAT(Middle(), IsColor("#ffffff"));
}

TEST_F(DrawingTest, RepeatingTextureTilesAndScrolls) {
    const auto square = Square(
        "Material: {Shader: test/render/probe.glsl, Keywords: [PATTERN], Textures: {_Pattern: "
        "test/render/stripes.svg}}");
    square->Sprite = std::make_shared<Sprite>(std::make_shared<Texture>(Bitmap(100, 100)), Rect{0, 0, 100, 100});
    square->Material->SetTextureScale("_Pattern", {2, 1});
    EXPECT_THAT(Screenshot().At(55, 50), IsColor("#000"));
    square->Material->SetTextureOffset("_Pattern", {0.5f, 0});
    EXPECT_THAT(Screenshot().At(55, 50), IsColor("#fff"));
}

TEST_F(DrawingTest, BrokenShaderIsReportedAndDrawsPlainly) {
    Square("Color: '#f00'")->Material =
        std::make_shared<Material>(std::make_shared<Shader>("bad.glsl", "void main( {"));
    EXPECT_THAT(Middle(), IsColor("#f00"));
    ExpectError("bad.glsl");
}

TEST_F(DrawingTest, AllTextureChannelsReachTheShaderInsideTheClip) {
    Mesh mesh;
    mesh.AddQuad({-1, -1, 2, 2}, {}, Color::White());
    for (Vertex& vertex : mesh.Vertices) vertex.Uv = {Vec2(0), Vec2(0.2f, 0), Vec2(0, 0.4f), Vec2(0.6f, 0)};
    Material material(Assets::Load<Shader>("test/render/probe.glsl"));
    material.SetKeyword("CHANNELS", true);
    DrawList list;
    list.Begin(Mat4(1), {0, 0, 8, 8});
    list.SetClip(ClipArea{{-1, 0, 0}, {0, 1, 0}});
    list.Add(mesh, nullptr, &material);
    list.End();

    RenderTexture target(8, 8);
    target.Draw(list);
    const Bitmap pixels = target.ReadPixels();
    EXPECT_THAT(pixels.At(3, 4), IsColor("#336699"));
    EXPECT_THAT(pixels.At(4, 4), IsColor("#00000000"));
    EXPECT_THAT(pixels.At(3, 3), IsColor("#00000000"));
}

TEST_F(DrawingTest, ChangedPixelsShowAfterApply) {
    const auto texture = std::make_shared<Texture>(Bitmap(40, 40, {255, 0, 0, 255}));
    Square("Color: '#fff'")->Sprite = std::make_shared<Sprite>(texture, Rect{0, 0, 40, 40}, Vec2(0.5f), 40);
    EXPECT_THAT(Middle(), IsColor("#f00"));

    texture->Pixels().At(20, 20) = {0, 255, 0, 255};
    texture->Pixels().At(5, 30) = {0, 0, 255, 255};
    texture->Apply({20, 20, 1, 1});
    texture->Apply({5, 30, 1, 1});
    const Bitmap shot = Screenshot();
    EXPECT_THAT(shot.At(50, 50), IsColor("#0f0"));
    EXPECT_THAT(shot.At(35, 60), IsColor("#00f"));
}

TEST_F(DrawingTest, CaptureIsBlurredOneAxisAPass) {
    Square("Color: '#fff'");
    const auto capture = RenderTexture::GetTemporary(50, 50);
    const auto scratch = RenderTexture::GetTemporary(50, 50);
    ASSERT_NE(capture, scratch);
    _camera->TargetTexture = capture;
    _camera->Render();
    EXPECT_THAT(capture->ReadPixels().At(14, 25), IsColor("#000"));

    const auto blur = Assets::Load<Material>("materials/blur");
    Blit(*capture, *scratch, blur.get(), 3);
    EXPECT_THAT(scratch->ReadPixels().At(14, 25), IsColor("#666", 20));
    EXPECT_THAT(scratch->ReadPixels().At(25, 14), IsColor("#000"));
    Blit(*scratch, *capture, blur.get(), 4);
    EXPECT_THAT(capture->ReadPixels().At(25, 14), IsColor("#666", 20));
    EXPECT_THAT(capture->ReadPixels().At(25, 25), IsColor("#fff"));
}

// A still that is made once and then shown for long, such as the blurred picture behind a window, can say what it
// shows opaque, so that what goes on under it need not be drawn again; drawing into it again forgets that.
TEST_F(DrawingTest, ARenderTextureKnowsWhatItShowsOpaqueOnlyUntilItIsDrawnIntoAgain) {
    RenderTexture still(40, 40);
    const PixelRect all{0, 0, 40, 40};
    still.Clear(all, Color::Black());
    EXPECT_FALSE(still.IsOpaqueWithin(all));
    still.LearnWhatIsOpaque();
    EXPECT_TRUE(still.IsOpaqueWithin(all));
    still.Clear({0, 0, 8, 8}, Color::Clear());
    EXPECT_FALSE(still.IsOpaqueWithin({20, 20, 10, 10}));
    still.LearnWhatIsOpaque();
    EXPECT_TRUE(still.IsOpaqueWithin({20, 20, 10, 10}));
    EXPECT_FALSE(still.IsOpaqueWithin(all));
    EXPECT_TRUE(still.OpaquePartWithin(all).Intersection({0, 0, 8, 8}).IsEmpty());
}

TEST_F(DrawingTest, ArtIsResidentOnlyWhileItIsDrawn) {
    const auto square = Square("Color: '#f00'");
    const auto page = std::static_pointer_cast<StoredTexture>(square->Sprite->Texture);
    int workDone = 0;
    Graphics::BeforeNextDraw({this, [&] { ++workDone; }});
    RunFrames(3);
    EXPECT_FALSE(page->IsResident());
    EXPECT_EQ(workDone, 0);

    RunFrame(FrameSeconds, Engine::Drawing::Draw);
    EXPECT_TRUE(page->IsResident());
    for (int i = 0; i < StoredTexture::FramesKept; ++i) StoredTexture::ReleaseUnused();
    EXPECT_FALSE(page->IsResident());
    EXPECT_THAT(Middle(), IsColor("#f00"));
    EXPECT_EQ(workDone, 1);
}

TEST_F(DrawingTest, WhenTheArtIsReplacedOnlyPagesDrawnSinceStay) {
    const auto square = Square("Color: '#f00'");
    const auto page = std::static_pointer_cast<StoredTexture>(square->Sprite->Texture);
    const auto drawAfresh = [this] {
        StoredTexture::CountAllAsIdle();
        RunFrame(FrameSeconds, Engine::Drawing::Draw);
        StoredTexture::ReleaseIdle();
    };
    drawAfresh();
    EXPECT_TRUE(page->IsResident()) << "drawn again since";

    square->SetEnabled(false);
    drawAfresh();
    EXPECT_FALSE(page->IsResident());

    square->SetEnabled(true);
    EXPECT_THAT(Middle(), IsColor("#f00")) << "loaded again when it is drawn";
    EXPECT_TRUE(page->IsResident());
}

TEST_F(DrawingTest, ANewRunDrawsItsFirstFrameWholeOnTheSameWindow) {
    const auto drawnPixels = [this] {
        Graphics::TakeStatistics();
        RunFrame(FrameSeconds, Engine::Drawing::Draw);
        return Graphics::TakeStatistics().PixelsDrawn;
    };
    Square("Color: '#f00'");
    drawnPixels();
    EXPECT_EQ(drawnPixels(), 0) << "an unchanged frame is not drawn again";

    // The same picture again in a new run: nothing of the last run's frame may stand in for it.
    Restart();
    Screen::Resize({100, 100});
    Make("{z: -10, components: {Camera: {OrthographicSize: 5, Clears: true}}}");
    const auto page = std::static_pointer_cast<StoredTexture>(Square("Color: '#f00'")->Sprite->Texture);
    EXPECT_EQ(drawnPixels(), 100 * 100);
    EXPECT_TRUE(page->IsResident());
}

// A frame drawn only where it changed fills the mask of the changed areas in one call, each part in the colour of the
// camera that clears it, where no camera drawn before reaches: the strip below the board takes no call of its own.
TEST_F(DrawingTest, AFrameDrawnWhereItChangedClearsEachCamerasPartWithinTheMasksCall) {
    _camera->Viewport = {0, 0.2f, 1, 0.8f};
    Make(R"(
        z: -10
        components:
          Camera: {OrthographicSize: 5, Depth: 1, CullingMask: [3], Viewport: [0, 0, 1, 0.2],
                   Clears: true, BackgroundColor: "#00f"})");
    // Low on the board, so that the changed tiles reach into the strip.
    const auto square = Square("Color: '#f00'", "at: [0, -2.5]");
    const auto drawCalls = [this] {
        Graphics::TakeStatistics();
        RunFrame(FrameSeconds, Engine::Drawing::Draw);
        return Graphics::TakeStatistics().DrawCalls;
    };
    drawCalls();
    square->Object().GetTransform().SetPosition({0.5f, -2.5f, 0});
    EXPECT_EQ(drawCalls(), 2) << "the mask with both cameras' clears, then the square";

    square->Object().GetTransform().SetPosition({-0.5f, -2.6f, 0});
    const RedrawComparison redraw = Graphics::CompareRedraw();
    EXPECT_GT(redraw.PixelsRedrawn, 0);
    EXPECT_LT(redraw.PixelsRedrawn, 100 * 100);
    EXPECT_EQ(redraw.DifferingPixels, 0);
    EXPECT_THAT(Screenshot().At(50, 5), IsColor("#00f"));
}

// What a later camera paints opaque, such as a window's backdrop over the board, hides what an earlier one draws
// there: it is not drawn under it at all, in frames drawn where they changed and in whole ones, with the same pixels.
TEST_F(DrawingTest, WhatALaterCameraPaintsOpaqueIsNotDrawnUnderByAnEarlierOne) {
    Screen::Resize({300, 300});
    _camera->CullingMask = 1;
    Make("{z: -10, components: {Camera: {OrthographicSize: 5, Depth: 1, CullingMask: [3]}}}");
    const auto under = Make("{scale: 9, components: {SpriteRenderer: {Sprite: test/render/stripes.svg}}}")
                           ->GetComponent<SpriteRenderer>();
    // Large enough to be told as what it paints opaque.
    const auto hider = Square("Color: '#f00'");
    hider->Object().SetLayer(3);
    hider->Object().GetTransform().SetLocalScale({6, 6, 1});
    const auto coveredByAFrame = [&](float x, bool isHiding) {
        hider->SetEnabled(isHiding);
        Graphics::DrawFrame();
        under->Object().GetTransform().SetPosition({x, 0, 0});
        const RedrawComparison redraw = Graphics::CompareRedraw();
        EXPECT_EQ(redraw.DifferingPixels, 0) << x;
        return redraw.PixelsCovered;
    };
    const std::int64_t without = coveredByAFrame(0.2f, false);
    const std::int64_t with = coveredByAFrame(0.4f, true);
    // The moving stripes reach the whole screen and are drawn in 64-pixel pieces; at least the four of those that lie
    // wholly under the square's 180 x 180 pixels are left out.
    EXPECT_LE(with, without + 180 * 180 - 128 * 128) << without;
    EXPECT_THAT(Screenshot().At(150, 150), IsColor("#f00"));
    EXPECT_THAT(Screenshot().At(15, 150), testing::Not(IsColor("#f00")));
}

// Each mask marks its areas with a value of its own and clears the stencil only when the values run out. Over many
// more frames than there are values, two translucent squares sway over opposite corners of a still one, whose draws
// then span the whole of it, while the corner that a third square left in the first frames is never masked again.
TEST_F(DrawingTest, MasksOverManyFramesKeepToTheirOwnAreas) {
    Square("Color: '#00ff0080'");
    const auto leaving = Square("Color: '#0000ff80'", "at: [-3.5, 3.5]");
    const auto low = Square("Color: '#ff000080'", "at: [-3.5, -3.5]");
    const auto high = Square("Color: '#ff000080'", "at: [3.5, 3.5]");
    int differing = 0;
    for (int i = 0; i < 600; ++i) {
        if (i == 1) leaving->Object().GetTransform().SetPosition({-20, 3.5f, 0});
        const float sway = i % 2 == 0 ? 0 : 0.3f;
        low->Object().GetTransform().SetPosition({-3.5f + sway, -3.5f, 0});
        high->Object().GetTransform().SetPosition({3.5f - sway, 3.5f, 0});
        differing += Graphics::CompareRedraw().DifferingPixels;
    }
    EXPECT_EQ(differing, 0);
    EXPECT_THAT(Screenshot().At(35, 65), IsColor("#008000", 2)) << "where the third square was: the still one alone";
}

// A camera that keeps a still picture draws, over it, only what moves and what lies above that, and gives the pixels
// of drawing everything: a translucent square that stands over one that moves is drawn over it again where they meet,
// not taken from the picture. It is large enough to be drawn in pieces, which go over the picture one by one.
TEST_F(DrawingTest, AStillPictureUnderWhatMovesGivesThePixelsOfDrawingEverything) {
    Screen::Resize({300, 300});
    _camera->KeepsStill = true;
    _camera->StillSortingOrder = 0;
    _camera->BackgroundColor = {0, 0, 1, 1};
    Make("{scale: 7, components: {SpriteRenderer: {Sprite: test/render/square.svg, Color: '#ff000080'}}}");
    const auto under = Square("Color: '#00ff0080'", "at: [-2, -2], z: 1");
    const auto over = Square("Color: '#ffff0080', SortingOrder: 1", "at: [2, 2]");
    const auto expectAlike = [](const char* step) {
        const RedrawComparison redraw = Graphics::CompareRedraw();
        EXPECT_EQ(redraw.DifferingPixels, 0) << step;
        EXPECT_EQ(redraw.DifferingWithoutStill, 0) << step;
        return redraw;
    };
    expectAlike("the first frame");
    for (int i = 1; i <= 3; ++i) {
        under->Object().GetTransform().SetPosition({-2 + 0.3f * i, -2, 1});
        over->Object().GetTransform().SetPosition({2 - 0.3f * i, 2, 0});
        const RedrawComparison redraw = expectAlike("both moving");
        if (i > 1) EXPECT_LT(redraw.PixelsRedrawnInStill, 300 * 300 / 2) << "only the pieces near the square under";
    }
    // Once the picture has been made again without the square under the large one, a move above changes none of it.
    under->SetEnabled(false);
    expectAlike("the square under gone");
    for (int i = 1; i <= 2; ++i) {
        over->Object().GetTransform().SetPosition({1 - 0.3f * i, 2, 0});
        const RedrawComparison redraw = expectAlike("only the square above moving");
        EXPECT_GT(redraw.PixelsRedrawn, 0);
        if (i == 2) EXPECT_EQ(redraw.PixelsRedrawnInStill, 0);
    }
    EXPECT_THAT(Screenshot().At(105, 105), IsColor("#80007f", 2)) << "the still square alone, over the background";
}

// What settles into the picture while nothing moves over it is drawn into the picture the first time that a frame
// must copy from it there, all at once: not again and again, a few tiles at a time, as a small square moving over it
// reaches them.
TEST_F(DrawingTest, AStillPictureTakesAllThatSettledInOnePass) {
    Screen::Resize({100, 100});
    _camera->KeepsStill = true;
    _camera->StillSortingOrder = 0;
    Make("{scale: 9, components: {SpriteRenderer: {Sprite: test/render/stripes.svg}}}");
    const auto settling = Square("Color: '#ff000080'");
    settling->Object().GetTransform().SetLocalScale({7, 7, 1});
    const auto moving = Square("Color: '#ffff00', SortingOrder: 1");
    moving->Object().GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    const auto drawsIntoPicture = [](int& frames) {
        Graphics::TakeStatistics();
        Graphics::DrawFrame();
        if (Graphics::TakeStatistics().PixelsDrawnInStill > 0) ++frames;
    };
    int unused = 0;
    // The large square moves for a few frames, and then settles into the picture while nothing is drawn over it.
    for (int frame = 0; frame < 30; ++frame) {
        if (frame < 5) settling->Object().GetTransform().SetPosition({0.1f * frame, 0, 0});
        drawsIntoPicture(unused);
    }
    int frames = 0;
    for (int frame = 0; frame < 20; ++frame) {
        moving->Object().GetTransform().SetPosition({-3 + 0.3f * frame, -1, 0});
        drawsIntoPicture(frames);
    }
    EXPECT_EQ(frames, 1);
    moving->Object().GetTransform().SetPosition({3.3f, -1, 0});
    const RedrawComparison redraw = Graphics::CompareRedraw();
    EXPECT_EQ(redraw.DifferingPixels, 0);
    EXPECT_EQ(redraw.DifferingWithoutStill, 0);
}

// Bringing the picture up to date takes draw calls of its own. In a frame in which that and what goes over the picture
// would take more than a frame may, and drawing without the picture fewer, the frame is drawn without it, with the
// same pixels, and the picture waits.
TEST_F(DrawingTest, AStillPictureIsLeftAsItIsWhereDrawingItAgainWouldGoOverTheBudgetOfDrawCalls) {
    _camera->KeepsStill = true;
    _camera->StillSortingOrder = 0;
    const auto ground = Make("{scale: 9, components: {SpriteRenderer: {Sprite: test/render/stripes.svg}}}")
                            ->GetComponent<SpriteRenderer>();
    const auto still = Square("Color: '#0f0'", "at: [3, 3]");
    // Squares that overlap in a chain and alternate between two textures, each a draw call of its own.
    std::vector<Ref<SpriteRenderer>> chain;
    for (int i = 0; i < 23; ++i) {
        const char* sprite = i % 2 == 0 ? "square" : "stripes";
        chain.push_back(Make(fmt::format("{{at: [{}, -2], scale: 0.8, components: {{SpriteRenderer: {{Sprite: "
                                         "test/render/{}.svg, SortingOrder: 1}}}}}}",
                                         -4.4f + 0.4f * i, sprite))
                            ->GetComponent<SpriteRenderer>());
    }
    const auto moveChain = [&](int frame) {
        for (std::size_t i = 0; i < chain.size(); ++i) {
            chain[i]->Object().GetTransform().SetPosition({-4.4f + 0.4f * i, -2 + 0.05f * (frame % 4), 0});
        }
    };
    const auto callsOfAFrame = [] {
        Graphics::TakeStatistics();
        Graphics::DrawFrame();
        return Graphics::TakeStatistics().DrawCalls;
    };
    for (int frame = 0; frame < 20; ++frame) {
        moveChain(frame);
        callsOfAFrame();
    }
    // A still square changes while the chain moves: it leaves the picture, which must be drawn again without it.
    still->Color = {1, 0, 0, 1};
    moveChain(20);
    EXPECT_LE(callsOfAFrame(), 25) << "the picture and the frame over it would take 26";
    for (int frame = 21; frame < 40; ++frame) {
        moveChain(frame);
        EXPECT_LE(callsOfAFrame(), 25) << frame;
    }
    for (int frame = 40; frame < 44; ++frame) {
        if (frame == 41) still->Color = {0, 0, 1, 1};
        moveChain(frame);
        const RedrawComparison redraw = Graphics::CompareRedraw();
        EXPECT_EQ(redraw.DifferingPixels, 0) << frame;
        EXPECT_EQ(redraw.DifferingWithoutStill, 0) << frame;
    }
}

TEST_F(DrawingTest, FineArtGetsItsDetailBackOnALargeScreen) {
    // Stripes one texel wide, shown far larger than that.
    Square("Color: '#fff'")->Sprite = Assets::Load<Sprite>("test/render/hairlines.svg");
    _camera->OrthographicSize = 0.08f;
    EXPECT_THAT(Screenshot().At(56, 50), IsColor("#808080"));
    Screen::Resize({1000, 100});
    EXPECT_THAT(Screenshot().At(506, 50), IsColor("#000", 30));
}

// A page's art keeps its first level down to about 0.6 of its size, and is drawn from the next below that, where
// stripes one texel wide blend into grey. What the texels of a row across its middle span, drawn at each size.
TEST_F(DrawingTest, ArtTakesItsSmallerLevelFromAboutSixTenthsOfItsSize) {
    Make("components: {SpriteRenderer: {Sprite: test/render/fine_stripes.svg}}");
    const auto spread = [&](float pixelsATexel) {
        // The sprite is 0.64 units across, for its 64 texels; the screen shows twice the size across 100 pixels.
        _camera->OrthographicSize = 0.5f / pixelsATexel;
        const Bitmap shot = Screenshot();
        int least = 255;
        int most = 0;
        for (int x = 40; x <= 60; ++x) {
            least = std::min<int>(least, shot.At(x, 50).R);
            most = std::max<int>(most, shot.At(x, 50).R);
        }
        return most - least;
    };
    EXPECT_GT(spread(0.7f), 60) << "from the first level, the stripes show";
    EXPECT_LT(spread(0.55f), 12) << "from the second, they are grey";
}

TEST_F(DrawingTest, SpritesOfOneAtlasTakeOneDrawCall) {
    Square("Color: '#f00'");
    Make("components: {SpriteRenderer: {Sprite: test/render/quarters.svg}}");
    EXPECT_EQ(CountDrawCalls(), 1);
}

}  // namespace
}  // namespace test
