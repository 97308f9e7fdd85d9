#include "engine/render/Font.h"

#include "engine/backend/FontFace.h"
#include "engine/content/Content.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <set>
#include <unordered_map>

namespace {

/// Large enough that whole pixels measure the design to within a rounding error.
constexpr int measuringSize = 2000;
constexpr int largestRasterSize = 256;
constexpr int outlineStepsPerPixel = 4;

/// `ink` as if traced with a round pen of that radius. It needs a margin to grow into.
Bitmap fattened(const Bitmap& ink, float radius, int margin) {
    Bitmap result(ink.width + 2 * margin, ink.height + 2 * margin);
    // A large outlined letter is thousands of stamps of hundreds of pixels each, which took about a millisecond. The
    // distances are the same for every stamp, and the pixels of a row beyond the pen's reach stay as they are.
    const int side = 2 * margin + 1;
    std::vector<float> distances(std::size_t(side) * side);
    std::vector<int> reaches(side);
    for (int y = -margin; y <= margin; ++y) {
        for (int x = -margin; x <= margin; ++x) {
            const float distance = std::sqrt(float(x * x + y * y));
            distances[std::size_t(y + margin) * side + x + margin] = distance;
            if (radius + 1 - distance > 0)
                reaches[y + margin] = std::max(reaches[y + margin], std::abs(x) + 1);
        }
    }
    std::vector<std::uint8_t> alphas(result.pixels.size());
    const auto stamp = [&](int centreX, int centreY, float coverage, int reach) {
        for (int y = -reach; y <= reach; ++y) {
            const int across = std::min(reach, reaches[y + margin] - 1);
            const float* distance = &distances[std::size_t(y + margin) * side + margin];
            std::uint8_t* alpha = &alphas[std::size_t(centreY + y) * result.width + centreX];
            for (int x = -across; x <= across; ++x)
                alpha[x] = std::max(alpha[x], std::uint8_t(clamp01(radius + coverage - distance[x]) * 255));
        }
    };
    const auto isFull = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < ink.width && y < ink.height && ink.at(x, y).a == 255;
    };
    for (int y = 0; y < ink.height; ++y) {
        for (int x = 0; x < ink.width; ++x) {
            const bool isInterior = isFull(x - 1, y) && isFull(x + 1, y) && isFull(x, y - 1) && isFull(x, y + 1);
            if (const int alpha = ink.at(x, y).a; alpha > 0)
                stamp(x + margin, y + margin, alpha / 255.f, isInterior ? 0 : margin);
        }
    }
    std::ranges::transform(alphas, result.pixels.begin(), [](std::uint8_t value) {
        return Pixel{value, value, value, value};
    });
    return result;
}

/// One character at one size and weight.
class Glyph final : public Picture {
public:
    Glyph(FontFace::Shape shape, float outline) : Glyph(shape, outline, ceilToInt(outline) + 1) {}

    Bitmap render(int level) const override { return reduced(fattened(ink, outline, margin), level); }

    /// In pixels from the pen.
    Rect box() const { return {corner, corner + pixelSize()}; }
    bool isBlank() const { return ink.isEmpty(); }
    std::int64_t inkBytes() const { return std::int64_t(ink.pixels.size() * sizeof(Pixel)); }

    /// The calls of `Font::forgetUndrawn` since it was last drawn.
    mutable int idleCalls = 0;

private:
    Glyph(FontFace::Shape& shape, float outline, int margin)
        : Picture(Vec2(shape.bitmap.width + 2 * margin, shape.bitmap.height + 2 * margin)),
          ink(std::move(shape.bitmap)), corner(shape.left - margin, shape.bottom - margin), outline(outline),
          margin(margin) {}

    Bitmap ink;
    Vec2 corner;
    float outline;
    int margin;
};

/// Text that is being scaled moves between a few raster sizes, half an octave apart.
float steppedScale(float scale) {
    return std::exp2(std::max(std::round(2 * std::log2(scale)), -2.f) / 2);
}

const std::string& indexedFont() {
    if (const std::string* file = Content::current().index.find(ResourceKind::Font, "default"))
        return *file;
    throw std::runtime_error("the game's assets have no font");
}

}  // namespace

struct Font::Cache {
    std::string file;
    FontFace ruler{file, measuringSize};
    float density = 0;  ///< The pixels to a layout unit that the faces and glyphs were made for.
    std::map<int, FontFace> faces{};
    std::unordered_map<char32_t, float> advances{};
    std::unordered_map<std::uint64_t, float> kernings{};
    std::unordered_map<std::uint64_t, Glyph> glyphs{};

    /// Resizing the window would otherwise leave behind a set of glyphs for every size that it passed through.
    void keepOnly(float newDensity) {
        if (std::exchange(density, newDensity) != newDensity) {
            faces.clear();
            glyphs.clear();
        }
    }

    static int rasterSizeOf(std::uint64_t key) { return int(key >> 16 & 0xffff); }

    const Glyph& glyph(char32_t character, int rasterSize, int outlineSteps) {
        const std::uint64_t key = std::uint64_t(character) << 32 | rasterSize << 16 | outlineSteps;
        if (const auto known = glyphs.find(key); known != glyphs.end())
            return known->second;
        const FontFace& face = faces.try_emplace(rasterSize, file, rasterSize).first->second;
        return glyphs.try_emplace(key, face.shape(character), float(outlineSteps) / outlineStepsPerPixel).first->second;
    }
};

Font::Font() : Font(indexedFont()) {}

Font::Font(std::string file) : cache(new Cache{std::move(file)}) {}

Font::~Font() = default;

float Font::ascent() const {
    return float(cache->ruler.ascent()) / measuringSize;
}

float Font::descent() const {
    return float(cache->ruler.descent()) / measuringSize;
}

float Font::advance(char32_t character) const {
    const auto [entry, isNew] = cache->advances.try_emplace(character);
    if (isNew)
        entry->second = float(cache->ruler.advance(character)) / measuringSize;
    return entry->second;
}

float Font::kerning(char32_t left, char32_t right) const {
    const auto [entry, isNew] = cache->kernings.try_emplace(std::uint64_t(left) << 32 | right);
    if (isNew)
        entry->second = float(cache->ruler.kerning(left, right)) / measuringSize;
    return entry->second;
}

void Font::draw(DrawList& list, const Affine& toScreen, char32_t character, Vec2 pen, float size, Color color,
                float outline, const Material& material) const {
    const float density = Screen::current().pixelsPerUnit();
    cache->keepOnly(density);
    const bool isUnscaled = toScreen.xAxis == Vec2(1, 0) && toScreen.yAxis == Vec2(0, 1);
    const float scale = isUnscaled ? 1 : steppedScale(lengthOf(toScreen.yAxis));
    const int rasterSize = std::clamp(roundHalfEven(size * scale * density), 1, largestRasterSize);
    const int outlineSteps = roundHalfEven(clamp01(outline / size) * rasterSize * outlineStepsPerPixel);
    const Glyph& glyph = cache->glyph(character, rasterSize, outlineSteps);
    glyph.idleCalls = 0;
    if (glyph.isBlank())
        return;

    Affine placed{toScreen.xAxis, toScreen.yAxis, toScreen.point(pen)};
    float unitsPerPixel = size / rasterSize;
    if (isUnscaled && rasterSize < largestRasterSize) {
        // A baseline on the pixel grid keeps stems sharp. Sideways, even spacing matters more.
        placed.origin.y = std::round(placed.origin.y * density) / density;
        unitsPerPixel = 1 / density;
    }
    list.add(&glyph, placed, {glyph.box().min * unitsPerPixel, glyph.box().max * unitsPerPixel}, color, material);
}

void Font::forgetUndrawn(int calls, std::int64_t inkKept) {
    std::int64_t undrawnInk = 0;
    std::vector<std::pair<std::int64_t, std::uint64_t>> undrawn;  // The ink of each, and its key.
    std::set<int> needed;
    for (auto& [key, glyph] : cache->glyphs) {
        if (glyph.idleCalls++ > calls) {
            undrawn.emplace_back(glyph.inkBytes(), key);
            undrawnInk += glyph.inkBytes();
        } else {
            needed.insert(Cache::rasterSizeOf(key));
        }
    }
    std::ranges::sort(undrawn, std::greater<>());
    for (auto next = undrawn.begin(); undrawnInk > inkKept && next != undrawn.end(); ++next) {
        cache->glyphs.erase(next->second);
        undrawnInk -= next->first;
    }
    std::erase_if(cache->faces, [&](const auto& sized) { return !needed.contains(sized.first); });
}

Font::Holding Font::holding() const {
    Holding holding{.glyphs = int(cache->glyphs.size()), .sizes = int(cache->faces.size())};
    for (const auto& [key, glyph] : cache->glyphs)
        holding.inkBytes += glyph.inkBytes();
    return holding;
}
