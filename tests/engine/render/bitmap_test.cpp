/*
 * Sends a small bitmap through its packed form and through PNG and expects the same pixels back,
 * while Unpack throws on data one byte short and Decode returns an empty result for something that
 * is no image.
 */
#include "engine/render/bitmap.h"

#include "content/content_build.h"
#include "support/pixels.h"

namespace engine {
namespace {

TEST(BitmapTest, SurvivesPackingAndPngButDamagedDataIsRefused) {
    Bitmap picture(5, 3, {10, 20, 30, 255});
    // Half transparent, wholly clear and, at the far corner, opaque.
    picture.At(0, 0) = {128, 0, 0, 128};
    picture.At(1, 0) = {0, 0, 0, 0};
    picture.At(4, 2) = {1, 2, 3, 255};

    const std::string packed = picture.Pack();
    EXPECT_THAT(Bitmap::Unpack(packed).Pixels(), testing::ElementsAreArray(picture.Pixels()));
    EXPECT_THROW(Bitmap::Unpack(packed.substr(0, packed.size() - 1)), std::runtime_error);

    const content::ScratchDirectory folder;
    picture.SavePng(folder.Path() / "picture.png");
    const std::string png = content::ReadFile(folder.Path() / "picture.png");
    EXPECT_THAT(Bitmap::Decode(png).value().Pixels(), testing::ElementsAreArray(picture.Pixels()));
    EXPECT_FALSE(Bitmap::Decode("<html>Not found</html>"));
}

}  // namespace
}  // namespace engine
