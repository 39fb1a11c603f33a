/*
 * Places images on one sheet without overlap, trying many sheet widths and keeping the cheapest
 * result. pack() crops the images and drops duplicates, bestLayout() calls layOut() for one width
 * after another, and each of those runs asks a fresh FreeSpace for its places. Places include the
 * border until the last loop of pack() takes it off, so the entries handed out describe the
 * picture alone.
 */
#include "baker/Packer.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <tuple>

namespace baker {
namespace {

constexpr int maxSide = 4096;
constexpr int widthStep = 16;
// Reserved on both sides: an image of 30 x 20 takes a place of 32 x 22.
constexpr int border = 1;

int right(const Box& box) {
    return box.x + box.width;
}

int bottom(const Box& box) {
    return box.y + box.height;
}

bool contains(const Box& outer, const Box& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && right(outer) >= right(inner) &&
           bottom(outer) >= bottom(inner);
}

/// The free space of a sheet, as the list of its maximal rectangles.
class FreeSpace {
public:
    // Only the width is tried out. The height is open up to the limit, and layOut() measures how
    // much of it gets used.
    explicit FreeSpace(int width) : m_boxes{{0, 0, width, maxSide}} {}

    /// The topmost, then leftmost, place of this size.
    std::optional<Box> take(int width, int height) {
        std::optional<Box> best;
        for (const Box& box : m_boxes)
            if (box.width >= width && box.height >= height &&
                (!best || std::tie(box.y, box.x) < std::tie(best->y, best->x)))
                best = {box.x, box.y, width, height};
        if (best)
            cutOut(*best);
        return best;
    }

private:
    void cutOut(const Box& used) {
        std::vector<Box> pieces;
        // A free rectangle that meets the used one gives way to the strips left of, above, right
        // of and below it, each as long as the old rectangle allows, so strips may overlap. Using
        // 32 x 22 in the corner of 64 x 4096 leaves 32 x 4096 on the right and 64 x 4074 below;
        // the other two strips are empty and are dropped further down.
        std::erase_if(m_boxes, [&](const Box& box) {
            // Rectangles that merely touch do not overlap, and stay as they are.
            if (used.x >= right(box) || box.x >= right(used) || used.y >= bottom(box) ||
                box.y >= bottom(used))
                return false;
            pieces.push_back({box.x, box.y, used.x - box.x, box.height});
            pieces.push_back({box.x, box.y, box.width, used.y - box.y});
            pieces.push_back({right(used), box.y, right(box) - right(used), box.height});
            pieces.push_back({box.x, bottom(used), box.width, bottom(box) - bottom(used)});
            return true;
        });
        // Largest first, so that no piece can hold one added before it.
        std::ranges::stable_sort(pieces, std::greater{},
                                 [](const Box& box) { return box.width * box.height; });
        for (const Box& piece : pieces)
            if (piece.width > 0 && piece.height > 0 &&
                std::ranges::none_of(m_boxes, [&](const Box& box) { return contains(box, piece); }))
                m_boxes.push_back(piece);
    }

    std::vector<Box> m_boxes;
};

// Width and height are the extent really used, not the width tried. By cost(), 64 x 64 comes to
// 6144 and 128 x 32, of the same area, to 8192.
struct Layout {
    int width = 0, height = 0;
    /// With their borders.
    std::vector<Box> places;

    /// The area, with a slight liking for squares.
    int cost() const { return width * height + 32 * std::max(width, height); }
};

// Gives nothing as soon as one image finds no place at this width.
std::optional<Layout> layOut(const std::vector<Image>& images, const std::vector<std::size_t>& order,
                             int width) {
    Layout layout{.places = std::vector<Box>(images.size())};
    FreeSpace space(width);
    for (const std::size_t i : order) {
        const auto place = space.take(images[i].width + 2 * border, images[i].height + 2 * border);
        if (!place)
            return {};
        // Stored under the image's own index, whatever the order of placing.
        layout.places[i] = *place;
        layout.width = std::max(layout.width, right(*place));
        layout.height = std::max(layout.height, bottom(*place));
    }
    return layout;
}

Layout bestLayout(const std::vector<Image>& images) {
    std::vector<std::size_t> order(images.size());
    std::iota(order.begin(), order.end(), 0);
    // Tallest first, since places are filled from the top. The stable sort keeps images of equal
    // height in their given order, so equal input gives an equal sheet.
    std::ranges::stable_sort(order, std::greater{}, [&](std::size_t i) { return images[i].height; });

    std::optional<Layout> best;
    for (int width = widthStep; width <= maxSide; width += widthStep)
        if (auto layout = layOut(images, order, width); layout && (!best || layout->cost() < best->cost()))
            best = std::move(layout);
    // Not reached for an empty list, which yields a layout of 0 x 0.
    if (!best)
        throw std::runtime_error("the pictures do not fit one sheet");
    return *best;
}

// The clamp repeats the edge: for an image 30 wide, x runs from 0 to 31 and reads columns 0, 0, 1
// and so on to 29, 29.
void drawWithBorder(const Image& image, const Box& place, Image& sheet) {
    for (int y = 0; y < place.height; ++y)
        for (int x = 0; x < place.width; ++x)
            sheet.at(place.x + x, place.y + y) = image.at(std::clamp(x - border, 0, image.width - 1),
                                                          std::clamp(y - border, 0, image.height - 1));
}

} // namespace

Sheet pack(const std::vector<Image>& images, Trim trim) {
    Sheet sheet;
    std::vector<Image> distinct;
    std::vector<std::size_t> distinctIndex;
    for (const Image& image : images) {
        const Box kept = trim == Trim::Keep ? Box{0, 0, image.width, image.height} : image.visibleBox();
        sheet.entries.push_back({{}, kept, image.width, image.height});
        Image part = image.cropped(kept);
        // When nothing equal is found, this is distinct.size(), the very index the part gets when
        // it is added below. The comparison is made after cropping, so images that differ only in
        // cleared margins share a place.
        distinctIndex.push_back(std::ranges::find(distinct, part) - distinct.begin());
        if (distinctIndex.back() == distinct.size())
            distinct.push_back(std::move(part));
    }

    const Layout layout = bestLayout(distinct);
    // At least one pixel, even without images.
    sheet.image = Image(std::max(layout.width, 1), std::max(layout.height, 1));
    for (std::size_t i = 0; i < distinct.size(); ++i)
        drawWithBorder(distinct[i], layout.places[i], sheet.image);
    for (std::size_t i = 0; i < images.size(); ++i) {
        const Box& place = layout.places[distinctIndex[i]];
        PackedImage& entry = sheet.entries[i];
        entry.place = {place.x + border, place.y + border, entry.kept.width, entry.kept.height};
    }
    return sheet;
}

} // namespace baker
