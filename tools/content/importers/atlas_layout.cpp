#include "content/importers/atlas_layout.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace content {
namespace {

// Pictures are packed on a grid, so that a pixel of the smallest level never straddles two of them.
constexpr int Cell = AtlasPage::Padding;

int CellsFor(int pixels) {
    return (pixels + 2 * AtlasPage::Padding + Cell - 1) / Cell;
}

// Marks the boxes that fit on a page of that width; true if all did.
bool Fit(std::vector<stbrp_rect>& boxes, int width) {
    std::vector<stbrp_node> nodes(width / Cell);
    stbrp_context context;
    stbrp_init_target(&context, width / Cell, AtlasPage::MaxSize / Cell, nodes.data(), static_cast<int>(nodes.size()));
    return stbrp_pack_rects(&context, boxes.data(), static_cast<int>(boxes.size())) != 0;
}

// How many of the first boxes fit on one page together: as many as can, or all.
std::size_t FirstThatFit(std::span<const stbrp_rect> boxes) {
    std::size_t fit = 1;
    std::size_t tooMany = boxes.size() + 1;
    while (tooMany - fit > 1) {
        const std::size_t tried = (fit + tooMany) / 2;
        std::vector<stbrp_rect> first(boxes.begin(), boxes.begin() + static_cast<std::ptrdiff_t>(tried));
        (Fit(first, AtlasPage::MaxSize) ? fit : tooMany) = tried;
    }
    return fit;
}

}  // namespace

std::vector<AtlasPage> LayOutAtlas(std::span<const glm::ivec2> sizes, std::span<const int> ranks) {
    if (!ranks.empty() && ranks.size() != sizes.size()) throw std::invalid_argument("A rank for each picture or none");
    std::vector<stbrp_rect> waiting;
    for (const glm::ivec2& size : sizes) {
        waiting.push_back({.id = static_cast<int>(waiting.size()), .w = CellsFor(size.x), .h = CellsFor(size.y)});
    }
    const bool isRanked = !ranks.empty() && std::ranges::adjacent_find(ranks, std::not_equal_to{}) != ranks.end();
    if (isRanked) std::ranges::stable_sort(waiting, {}, [&](const stbrp_rect& box) { return ranks[box.id]; });

    std::vector<AtlasPage> pages;
    while (!waiting.empty()) {
        // Ranked pictures go onto a page in their order; the others wherever they fit.
        std::vector<stbrp_rect> onPage = waiting;
        if (isRanked) onPage.resize(FirstThatFit(waiting));
        // A few pictures waste less room on a narrow page.
        for (int width = AtlasPage::MaxSize / 4; width <= AtlasPage::MaxSize && !Fit(onPage, width);) width *= 2;
        std::ranges::copy(onPage, waiting.begin());
        AtlasPage& page = pages.emplace_back();
        for (const stbrp_rect& box : waiting) {
            if (!box.was_packed) continue;
            const auto picture = static_cast<std::size_t>(box.id);
            const glm::ivec2 corner = glm::ivec2(box.x, box.y) * Cell + AtlasPage::Padding;
            page.Places.push_back({picture, {corner.x, corner.y, sizes[picture].x, sizes[picture].y}});
            page.Size = glm::max(page.Size, glm::ivec2(box.x + box.w, box.y + box.h) * Cell);
        }
        if (page.Places.empty()) throw std::invalid_argument("A picture is too large for an atlas page");
        std::erase_if(waiting, [](const stbrp_rect& box) { return box.was_packed; });
    }
    return pages;
}

void Paste(const engine::Bitmap& picture, const engine::PixelRect& area, engine::Bitmap& page) {
    const engine::PixelRect padded =
        page.Area().Intersection({area.X - AtlasPage::Padding, area.Y - AtlasPage::Padding, CellsFor(area.Width) * Cell,
                                  CellsFor(area.Height) * Cell});
    for (int y = padded.Y; y < padded.Y + padded.Height; ++y) {
        const engine::Color32* source = &picture.At(0, std::clamp(y - area.Y, 0, area.Height - 1));
        engine::Color32* row = &page.At(padded.X, y);
        engine::Color32* const rowEnd = row + padded.Width;
        row = std::fill_n(row, area.X - padded.X, source[0]);
        row = std::copy_n(source, area.Width, row);
        std::fill(row, rowEnd, source[area.Width - 1]);
    }
}

}  // namespace content
