/*
 * Reads an SVG file's sprite settings from its root element and renders it to a PNG. Read scans
 * the attributes of the <svg> tag directly in the text, applies them one by one to an SvgPicture,
 * and then checks the rules that involve several of them, so their order in the file does not
 * matter. Errors carry the line they concern, found by counting newlines up to an offset.
 * PixelSize then gives the one size that Rasterize asks rsvg-convert for.
 */
#include "content/importers/svg_picture.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

namespace content {
namespace {

constexpr int LargestTexture = 4096;
constexpr std::string_view Spaces = " \t\r\n";

// One name="value" of the root element.
struct Attribute {
    // Name and Text are views into the text given to RootAttributes, which must outlive the
    // attribute and stay unchanged.
    std::string_view Name;
    std::string_view Text;
    SourceLocation Where;

    [[noreturn]] void Fail(std::string_view reason) const {
        throw engine::ValueError(Where, fmt::format("{} {}", Name, reason));
    }

    std::vector<float> Numbers(std::size_t count) const {
        std::istringstream words{std::string(Text)};
        std::vector<float> numbers(count);
        for (float& number : numbers) words >> number;
        std::string rest;
        // Too few numbers fail the stream. Whatever follows the last number must be "px" or
        // nothing: "1 2 3" is refused where two are wanted, and so is "100%" where one is.
        if (!words || (words >> rest && rest != "px")) Fail(fmt::format("must be {} plain number(s)", count));
        return numbers;
    }

    float Positive() const {
        const float number = Numbers(1)[0];
        if (number <= 0) Fail("must be above 0");
        return number;
    }
};

SourceLocation LocationOf(const SourceFile& file, std::string_view text, std::size_t offset) {
    return file.Where(1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n')));
}

std::vector<Attribute> RootAttributes(const SourceFile& file, std::string_view text) {
    constexpr std::string_view Opening = "<svg";
    const std::size_t root = text.find(Opening);
    if (root == text.npos) throw engine::ValueError(file.Where(), "there is no <svg> element");

    std::vector<Attribute> attributes;
    // Each round starts just after the tag's name or a closing quote. For width="64"
    // data-rank='3'> it takes width with 64, then data-rank with 3, and stops at the bracket.
    for (std::size_t at = root + Opening.size();;) {
        at = text.find_first_not_of(Spaces, at);
        if (at == text.npos || text[at] == '>' || text[at] == '/') return attributes;
        const std::size_t open = text.find_first_of("\"'", at);
        // The closing quote must be of the same kind as the opening one, so a value may contain
        // the other kind. Without an opening quote, close is npos too, and the check below reports
        // both cases.
        const std::size_t close = open == text.npos ? open : text.find(text[open], open + 1);
        if (close == text.npos) throw engine::ValueError(LocationOf(file, text, at), "an attribute is not closed");
        attributes.push_back({text.substr(at, text.find_first_of("= \t\r\n", at) - at),
                              text.substr(open + 1, close - open - 1), LocationOf(file, text, at)});
        at = close + 1;
    }
}

void Apply(const Attribute& attribute, SvgPicture& picture) {
    if (attribute.Name == "width") {
        picture.Size.x = attribute.Positive();
    } else if (attribute.Name == "height") {
        picture.Size.y = attribute.Positive();
    } else if (attribute.Name == "data-scale") {
        picture.Scale = attribute.Positive();
    } else if (attribute.Name == "data-pivot") {
        const std::vector<float> pivot = attribute.Numbers(2);
        picture.Pivot = {pivot[0], pivot[1]};
    } else if (attribute.Name == "data-slice") {
        const std::vector<float> border = attribute.Numbers(4);
        // The four numbers are left, top, right and bottom, in the units of width and height,
        // before the scale.
        if (std::ranges::min(border) < 0) attribute.Fail("cannot be negative");
        picture.Border = {border[0], border[1], border[2], border[3]};
    } else if (attribute.Name == "data-wrap") {
        if (attribute.Text != "repeat" && attribute.Text != "clamp") attribute.Fail("must be 'repeat' or 'clamp'");
        // Either value leaves Repeats set, and the sprite importer then gives the picture its own
        // texture, even for "clamp".
        picture.Repeats = attribute.Text == "repeat";
    } else if (attribute.Name == "data-atlas") {
        if (attribute.Text != "common") attribute.Fail("can only be \"common\"");
        picture.IsCommon = true;
    } else if (attribute.Name == "data-rank") {
        // Positive refuses 0, which stays the rank of pictures that state none; 2.5 fails the
        // check below, 1000 passes.
        const float rank = attribute.Positive();
        if (rank != std::floor(rank) || rank > 1000) attribute.Fail("must be a whole number from 1 to 1000");
        picture.Rank = static_cast<int>(rank);
    } else if (attribute.Name.starts_with("data-")) {
        // Only unknown data- names are refused, so that a misspelt setting is not silently
        // ignored. Other attributes, such as viewBox, pass without effect here.
        attribute.Fail(
            "is not known; there are data-slice, data-pivot, data-scale, data-wrap, data-atlas and data-rank");
    }
}

void RefuseElement(const SvgPicture& picture, std::string_view opening, std::string_view reason) {
    // A search by prefix through the whole text, so "<text" finds <textPath> as well.
    const std::size_t at = picture.Text.find(opening);
    if (at != std::string::npos) throw engine::ValueError(LocationOf(picture.File, picture.Text, at), reason);
}

}  // namespace

SvgPicture SvgPicture::Read(const SourceFile& file) {
    SvgPicture picture{.File = file, .Text = file.Read()};
    for (const Attribute& attribute : RootAttributes(file, picture.Text)) Apply(attribute, picture);
    RefuseElement(picture, "<feDropShadow", "feDropShadow makes its element vanish; blur, offset and merge instead");
    RefuseElement(picture, "<text", "text in art depends on the machine's fonts and cannot be translated");

    const auto require = [&](bool holds, std::string_view reason) {
        if (!holds) throw engine::ValueError(LocationOf(file, picture.Text, picture.Text.find("<svg")), reason);
    };
    const auto& [left, top, right, bottom] = picture.Border;
    // Size starts at 0 and only positive values are ever stored, so this catches a missing width
    // or height.
    require(picture.Size.x > 0 && picture.Size.y > 0, "the root element needs a width and a height");
    require(left + right <= picture.Size.x && top + bottom <= picture.Size.y, "data-slice is larger than the picture");
    // The limit is on pixels, after scaling: 1080 by 1920 passes at scale 2 (3840) but not at 2.2
    // (4224).
    require(std::max(picture.Size.x, picture.Size.y) * picture.Scale <= LargestTexture,
            "the picture is too large for a texture; lower its data-scale");
    return picture;
}

glm::ivec2 SvgPicture::PixelSize() const {
    // 10.4 units at scale 1.5 are 15.6 pixels, rounded to 16. A side that would round to 0 becomes
    // 1, so no picture is empty.
    return glm::max(glm::ivec2(glm::round(Size * Scale)), 1);
}

std::string SvgPicture::Rasterize(const ContentBuild& build) const {
    // The text contains the size and scale, so changing either gives a new key.
    return build.Cached("svg 1\n" + Text, [&] {
        const ScratchDirectory scratch;
        const std::filesystem::path png = scratch.Path() / "picture.png";
        // The sprite importer refuses a PNG whose size differs from its place on the page, so both
        // sides must come from PixelSize.
        RunProgram({"rsvg-convert", "--width", std::to_string(PixelSize().x), "--height", std::to_string(PixelSize().y),
                    "--output", png, std::filesystem::absolute(File.OnDisk)});
        return ReadFile(png);
    });
}

}  // namespace content
