/*
 * Checks the mesh that an image builds by asking which texture coordinate it shows at a chosen
 * point and whether another point is left bare. A table goes through the ways of spreading a
 * sprite, and a mesh effect that counts its runs tells when the mesh is built again.
 */
#include "engine/ui/image.h"

#include "engine/render/sprite.h"
#include "support/pixels.h"
#include "support/touch_test.h"

namespace test {
namespace {

// Leaves a mark in each vertex, by which a test can tell that the mesh went through the effect.
class CountingEffect : public MeshEffect {
public:
    void ModifyMesh(Mesh& mesh) override {
        ++Runs;
        for (Vertex& vertex : mesh.Vertices) vertex.Uv[3] = {0, 0.25f};
    }
    int Runs = 0;
};

class ImageTest : public TouchTest {
protected:
    // 200 x 100, showing a sprite of 40 x 40 that is the whole of its texture.
    Ref<Image> MakeImage(const std::string& fields, Sprite::Borders borders = {}) {
        const auto sprite = std::make_shared<Sprite>();
        sprite->Size = {40, 40};
        sprite->Pivot = {0, 0};
        sprite->Border = borders;
        const auto image = Make("{size: [200, 100], components: {Image: {" + fields + "}}}")->GetComponent<Image>();
        image->SetSprite(sprite);
        return image;
    }
};

// The texture coordinate that the mesh shows at a point, if it covers the point.
std::optional<Vec2> UvAt(const Mesh& mesh, Vec2 point) {
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
        const auto corner = [&](std::size_t n) { return mesh.Vertices.at(mesh.Indices[i + n]); };
        const Vec2 origin = corner(0).Position;
        // Solves for the weights of the second and third corners. The point is inside if neither
        // is negative and they add up to at most 1; the same weights then blend the coordinates.
        const Vec2 w = glm::inverse(glm::mat2(Vec2(corner(1).Position) - origin, Vec2(corner(2).Position) - origin)) *
                       (point - origin);
        if (w.x >= 0 && w.y >= 0 && w.x + w.y <= 1) {
            return corner(0).Uv[0] * (1 - w.x - w.y) + corner(1).Uv[0] * w.x + corner(2).Uv[0] * w.y;
        }
    }
    return std::nullopt;
}

TEST_F(ImageTest, SpreadsTheSpriteAsItsTypeSays) {
    const Sprite::Borders borders{.Left = 10, .Top = 20, .Right = 10, .Bottom = 10};
    // The rectangle runs from -100 to 100 and from -50 to 50. With borders, (-95, 40) is 5 from
    // the left and 10 from the top, within an unstretched corner, so it shows 5/40 and 30/40.
    // DetailScale 2 doubles the borders: 10 from the right is 5 of the sprite, or 35/40. Tiles
    // start at the lower left: 50 across and 90 up both leave 10, or 0.25.
    const struct {
        std::string Fields;
        Sprite::Borders Borders;
        Vec2 Point;
        Vec2 Uv;
        std::optional<Vec2> Uncovered;
    } cases[] = {
        {"Type: Simple", borders, {-95, 40}, {0.025f, 0.9f}, {}},
        {"", borders, {-95, 40}, {0.125f, 0.75f}, {}},
        {"DetailScale: 2", borders, {90, -45}, {0.875f, 0.0625f}, {}},
        {"PreserveAspect: true", {}, {25, 0}, {0.75f, 0.5f}, Vec2(55, 0)},
        {"Type: Native", {}, {10, 20}, {0.25f, 0.5f}, Vec2(-1, 5)},
        {"Type: Tiled", {}, {-50, 40}, {0.25f, 0.25f}, Vec2(0, 51)},
        {"Type: Filled, FillAmount: 0.25", {}, {-60, 0}, {0.2f, 0.5f}, Vec2(-45, 0)},
        {"Type: Filled, FillAmount: 0.25, FillMethod: TopToBottom", {}, {0, 30}, {0.5f, 0.8f}, Vec2(0, 20)},
        // A bar ends in its sprite's right border; when it is shorter than both borders, they shrink.
        {"Type: Filled, FillAmount: 0.5", borders, {-5, 40}, {0.875f, 0.75f}, Vec2(1, 0)},
        {"Type: Filled, FillAmount: 0.05", borders, {-92.5f, 45}, {0.875f, 0.75f}, Vec2(-89, 0)},
        {"Type: Filled, FillAmount: 0.3, FillMethod: Clockwise", {}, {98, 48}, {0.99f, 0.98f}, Vec2(80, -20)},
        {"Type: Filled, FillAmount: 0.7, FillMethod: Anticlockwise", {}, {96, -49}, {0.98f, 0.01f}, Vec2(80, 0)},
    };
    // The round fills start at the top and measure angles as if the rectangle were a square. A
    // fill of 0.3 reaches 108 degrees; (80, -20) lies at about 117 in that measure, though at 104
    // by its true angle, so it stays bare.
    for (const auto& c : cases) {
        const Mesh& mesh = MakeImage(c.Fields, c.Borders)->GetMesh();
        // A point that the mesh misses becomes (-1, -1), too far from the expected coordinates to
        // pass.
        EXPECT_LT(glm::distance(UvAt(mesh, c.Point).value_or(Vec2(-1)), c.Uv), 1e-4f) << c.Fields;
        if (c.Uncovered) EXPECT_FALSE(UvAt(mesh, *c.Uncovered)) << c.Fields;
    }
}

TEST_F(ImageTest, AFillThatIsNotANumberShowsNothing) {
    const auto image = MakeImage("Type: Filled");
    // Comparisons with NaN are false, so a plain clamp to 0 and 1 can let it through.
    image->SetFillAmount(std::nanf(""));
    EXPECT_TRUE(image->GetMesh().IsEmpty());
}

TEST_F(ImageTest, KeepsItsMeshWhileOnlyMovingAndRebuildsItThroughItsEffects) {
    const auto object = MakeCanvas("Coin: {components: {Image: {Sprite: ui/art/currency/coin.svg}}}")->Find("Coin");
    const auto image = object->GetComponent<Image>();
    const auto effect = object->AddComponent<CountingEffect>();
    const auto rebuildsAfter = [&](const std::function<void()>& change) {
        effect->Runs = 0;
        change();
        Screenshot();
        return effect->Runs;
    };
    EXPECT_EQ(object->GetTransform().Size(), image->GetSprite()->Size);
    EXPECT_EQ(image->GetMesh().Vertices[0].Uv[3].y, 0.25f);

    EXPECT_EQ(rebuildsAfter([&] { object->GetTransform().SetAnchoredPosition({50, 0}); }), 0);
    // White is the colour that the image already has, so setting it changes nothing.
    EXPECT_EQ(rebuildsAfter([&] { image->SetColor(Color::White()); }), 0);
    EXPECT_EQ(rebuildsAfter([&] { image->SetAlpha(0.5f); }), 1);
    EXPECT_EQ(rebuildsAfter([&] { object->GetTransform().SetSize({10, 10}); }), 1);

    // Switching the effect off has to cause a rebuild by itself, or the old mark would remain.
    effect->SetEnabled(false);
    EXPECT_EQ(image->GetMesh().Vertices[0].Uv[3].y, 0);
}

}  // namespace
}  // namespace test
