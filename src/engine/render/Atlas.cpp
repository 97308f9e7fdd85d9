#include "engine/render/Atlas.h"

#include <limits>

namespace {

constexpr int pageSide = 2048;
/// A picture of more pixels than this has a texture to itself.
constexpr int largestSharedArea = 600 * 600;
/// A page less full than this gives its pictures to the others when they have room, this many bytes of them a frame:
/// a software renderer copies about two megabytes a millisecond.
constexpr float mostlyEmpty = 0.25f;
constexpr std::int64_t bytesMovedAFrame = std::int64_t(1) << 20;
/// A picture decoded ahead goes onto the card in strips of whole rows, no more than this many bytes a frame with what
/// the pages moved: a software renderer uploads about a megabyte a millisecond, and a backdrop's 6.4 MB in one frame
/// took 7 to 10 ms of it.
constexpr std::int64_t bytesUploadedAFrame = std::int64_t(1) << 20;
/// Beyond this many bytes of textures, the pictures undrawn the longest go before they are idle, once the recent frames
/// have not drawn them. What those showed stays, however much it is.
constexpr std::int64_t budget = std::int64_t(64) << 20;
/// Of glyphs made ahead in one frame: a large outlined letter takes about a millisecond.
constexpr float largestMadeArea = 100 * 100;

std::uint64_t keyOf(const Picture& picture, int level) {
    return picture.id() << 4 | level;
}

PixelBox grownByOne(const PixelBox& box) {
    return {box.x - 1, box.y - 1, box.width + 2, box.height + 2};
}

constexpr std::int64_t bytesOf(const PixelBox& box) {
    return std::int64_t(box.width) * box.height * std::int64_t(sizeof(Pixel));
}

constexpr std::int64_t pageBytes = bytesOf({0, 0, pageSide, pageSide});

}  // namespace

Atlas::~Atlas() {
    for (const auto& [key, entry] : entries)
        release(entry);
}

const Atlas::Entry& Atlas::find(const Picture& picture, int level) {
    const std::uint64_t key = keyOf(picture, level);
    auto known = entries.find(key);
    if (known == entries.end() || arriving.contains(key)) {
        // A sprite that shrinks into a new level, as one that pops up does, shows a finer one until that is decoded
        // and on the card. One that grows just past its level, as a backdrop that a zoom brings in does, shows the next
        // coarser one.
        Entry* meanwhile = finerThan(picture, level);
        if (!meanwhile && dynamic_cast<const Sprite*>(&picture))
            meanwhile = shown(keyOf(picture, level + 1));
        if (meanwhile) {
            prepare(picture, level);
            known = entries.find(key);
            if (known == entries.end() || arriving.contains(key)) {
                meanwhile->lastFrame = frame;
                return *meanwhile;
            }
        } else if (known == entries.end()) {
            known = entries.emplace(key, load(picture, level, true)).first;
        } else {
            finish(key);
        }
    }
    known->second.lastFrame = frame;
    return known->second;
}

void Atlas::prepare(const Picture& picture, int level) {
    const std::uint64_t key = keyOf(picture, level);
    if (const auto known = entries.find(key); known != entries.end()) {
        // What is about to be shown is not idle.
        known->second.lastFrame = frame;
        return;
    }
    const auto* sprite = dynamic_cast<const Sprite*>(&picture);
    if (!sprite) {
        // A glyph is made from what is in memory, and small ones are many: they share an area a frame instead.
        if (std::exchange(lastMadeFrame, frame) != frame)
            madeArea = 0;
        if (madeArea < largestMadeArea) {
            madeArea += picture.pixelSize().x * picture.pixelSize().y;
            entries.emplace(key, load(picture, level, true)).first->second.lastFrame = frame;
        }
        return;
    }
    const auto job = decoding.find(key);
    if (job == decoding.end()) {
        decoding.emplace(key, Decoding{SpriteLibrary::renderInBackground(*sprite, level), frame});
    } else {
        job->second.lastAsked = frame;
        if (job->second.pixels.isReady() && std::exchange(lastPreparedFrame, frame) != frame)
            entries.emplace(key, load(picture, level, false)).first->second.lastFrame = frame;
    }
}

void Atlas::keep(const Picture& picture, int level) {
    if (const auto known = entries.find(keyOf(picture, level)); known != entries.end())
        known->second.lastFrame = frame;
}

Atlas::Entry* Atlas::shown(std::uint64_t key) {
    const auto known = entries.find(key);
    return known == entries.end() || arriving.contains(key) ? nullptr : &known->second;
}

Atlas::Entry* Atlas::finerThan(const Picture& picture, int level) {
    if (!dynamic_cast<const Sprite*>(&picture))
        return nullptr;
    for (int finer = level - 1; finer >= 0; --finer)
        if (Entry* known = shown(keyOf(picture, finer)))
            return known;
    return nullptr;
}

TextureId Atlas::targetFor(const Picture& picture, int width, int height) {
    Entry& entry = entries[keyOf(picture, 0)];
    if (const PixelBox box{0, 0, width, height}; entry.box != box) {
        release(entry);
        entry = {painter.createTexture(width, height), {Vec2(0), Vec2(1)}, Vec2(0), Vec2(1), false, box};
    }
    entry.lastFrame = frame;
    return entry.texture;
}

Atlas::Entry Atlas::load(const Picture& picture, int level, bool isWanted) {
    Bitmap bitmap = pixelsOf(picture, level);
    const PixelBox ink = bitmap.inkBox();
    if (ink.width == 0)
        return {};

    // One ring of pixels lets the edge fade out. A second keeps the filter from reaching a neighbour on the page.
    const PixelBox inked = grownByOne(ink), stored = grownByOne(inked);
    Entry entry;
    const Vec2 textureSize = makeRoom(entry, stored.width, stored.height);
    const Vec2 size = picture.pixelSize() / float(1 << level);
    entry.ink = {Vec2(inked.x, inked.y) / size, Vec2(inked.x + inked.width, inked.y + inked.height) / size};
    entry.uvOrigin = Vec2(entry.box.x - stored.x, entry.box.y - stored.y) / textureSize;
    entry.uvSize = size / textureSize;
    if (isWanted || bytesOf(stored) <= bytesUploadedAFrame) {
        entry.isOpaque = bitmap.isOpaque();
        upload(entry, bitmap, stored);
    } else {
        // Whether it is opaque is found strip by strip too: a backdrop's pixels take a millisecond to look through.
        arriving.insert_or_assign(keyOf(picture, level), Strips{std::move(bitmap), stored});
    }
    return entry;
}

Bitmap Atlas::pixelsOf(const Picture& picture, int level) {
    const auto* sprite = dynamic_cast<const Sprite*>(&picture);
    if (!sprite)
        return picture.render(level);
    auto job = decoding.extract(keyOf(picture, level));
    if (!job || !job.mapped().pixels.isReady())
        decodedFrame = frame;
    if (std::optional<Bitmap> decoded = job ? job.mapped().pixels.get() : std::nullopt)
        return std::move(*decoded);
    return SpriteLibrary::render(*sprite, level);
}

Vec2 Atlas::makeRoom(Entry& entry, int width, int height) {
    if (width * height > largestSharedArea || std::max(width, height) > pageSide) {
        entry.texture = painter.createTexture(width, height);
        entry.box = {0, 0, width, height};
        return Vec2(width, height);
    }
    if (const auto place = roomOnPages(width, height)) {
        entry.texture = place->page;
        entry.box = place->box;
        return Vec2(pageSide);
    }
    pages.try_emplace(painter.createTexture(pageSide, pageSide), pageSide);
    return makeRoom(entry, width, height);
}

void Atlas::upload(const Entry& entry, const Bitmap& bitmap, const PixelBox& stored) {
    const int x = entry.box.x, y = entry.box.y, width = bitmap.width, height = bitmap.height;
    const int ring = -stored.x;
    const bool isInkEverywhere = ring > 0 && stored == PixelBox{-ring, -ring, width + 2 * ring, height + 2 * ring};
    if (pages.contains(entry.texture) || !isInkEverywhere) {
        painter.upload(entry.texture, x, y, bitmap.cropped(stored));
        return;
    }
    // A large picture that its ink fills, as a backdrop, goes up as it is, and its edges repeated round it in strips:
    // a cropped copy would be another 25 MB for a backdrop at full size, in the frame that first shows it.
    painter.upload(entry.texture, x + ring, y + ring, bitmap);
    painter.upload(entry.texture, x, y, bitmap.cropped({-ring, -ring, stored.width, ring}));
    painter.upload(entry.texture, x, y + ring + height, bitmap.cropped({-ring, height, stored.width, ring}));
    painter.upload(entry.texture, x, y + ring, bitmap.cropped({-ring, 0, ring, height}));
    painter.upload(entry.texture, x + ring + width, y + ring, bitmap.cropped({width, 0, ring, height}));
}

std::int64_t Atlas::uploadStrip(Entry& entry, Strips& strips, std::int64_t room) {
    const PixelBox& stored = strips.stored;
    const std::int64_t rowBytes = bytesOf({0, 0, stored.width, 1});
    const int rows = int(std::clamp<std::int64_t>(room / rowBytes, 1, stored.height - strips.rowsUp));
    const Bitmap strip = strips.pixels.cropped({stored.x, stored.y + strips.rowsUp, stored.width, rows});
    painter.upload(entry.texture, entry.box.x, entry.box.y + strips.rowsUp, strip);
    entry.isOpaque = (strips.rowsUp == 0 || entry.isOpaque) && strip.isOpaque();
    strips.rowsUp += rows;
    return rows * rowBytes;
}

void Atlas::finish(std::uint64_t key) {
    auto strips = arriving.extract(key);
    Entry& entry = entries.at(key);
    if (strips.mapped().rowsUp == 0) {
        entry.isOpaque = strips.mapped().pixels.isOpaque();
        upload(entry, strips.mapped().pixels, strips.mapped().stored);
    } else {
        uploadStrip(entry, strips.mapped(), std::numeric_limits<std::int64_t>::max());
    }
}

std::optional<Atlas::Place> Atlas::roomOnPages(int width, int height, TextureId except) {
    for (auto& [texture, packer] : pages)
        if (texture != except)
            if (const auto box = packer.take(width, height))
                return Place{texture, *box};
    return std::nullopt;
}

void Atlas::nextFrame() {
    ++frame;
    std::int64_t room = bytesUploadedAFrame;
    if (isCompactionDue)
        isCompactionDue = compact(room);
    for (auto next = arriving.begin(); next != arriving.end() && room > 0;) {
        auto& [key, strips] = *next;
        room -= uploadStrip(entries.at(key), strips, room);
        next = strips.rowsUp == strips.stored.height ? arriving.erase(next) : std::next(next);
    }
}

bool Atlas::compact(std::int64_t& room) {
    const auto sparsest =
        std::ranges::min_element(pages, {}, [](const auto& paged) { return paged.second.fullness(); });
    if (sparsest == pages.end() || sparsest->second.fullness() >= mostlyEmpty)
        return false;
    auto& [from, packer] = *sparsest;
    std::int64_t moved = 0;
    for (auto& [key, entry] : entries) {
        if (entry.texture != from)
            continue;
        if (moved > 0 && moved + bytesOf(entry.box) > bytesMovedAFrame)
            return true;
        const auto place = roomOnPages(entry.box.width, entry.box.height, from);
        if (!place)
            return false;
        moved += bytesOf(entry.box);
        room -= bytesOf(entry.box);
        painter.copy(from, entry.box, place->page, place->box.x, place->box.y);
        packer.giveBack(entry.box);
        entry.uvOrigin += Vec2(place->box.x - entry.box.x, place->box.y - entry.box.y) / float(pageSide);
        entry.texture = place->page;
        entry.box = place->box;
    }
    painter.destroyTexture(from);
    pages.erase(sparsest);
    return false;
}

void Atlas::release(const Entry& entry) {
    if (const auto page = pages.find(entry.texture); page != pages.end()) {
        page->second.giveBack(entry.box);
        if (!page->second.isEmpty())
            return;
        pages.erase(page);
    }
    if (entry.texture)
        painter.destroyTexture(entry.texture);
}

bool Atlas::releaseIdle(int idleFrames, int recentFrames) {
    isCompactionDue = true;
    // What is still asked for stays, though it may wait its turn to be loaded: a release that came while the clouds
    // closed over the shop dropped its castles and the backdrop behind them, decoded and not yet loaded, and the two
    // frames that showed them decoded them again, in 35 to 60 ms each.
    std::vector<Bitmap> dropped;
    for (auto job = decoding.begin(); job != decoding.end();) {
        if (!job->second.pixels.isReady() || frame - job->second.lastAsked <= recentFrames) {
            ++job;
            continue;
        }
        if (std::optional<Bitmap> pixels = job->second.pixels.get())
            dropped.push_back(std::move(*pixels));
        job = decoding.erase(job);
    }
    if (!dropped.empty())
        disposal.dispose(std::move(dropped));
    const std::size_t entryCount = entries.size();
    std::erase_if(entries, [&](const auto& keyed) {
        const bool isIdle = frame - keyed.second.lastFrame > idleFrames;
        if (isIdle) {
            release(keyed.second);
            arriving.erase(keyed.first);
        }
        return isIdle;
    });
    std::int64_t held = holding().bytes();
    std::vector<std::pair<std::int64_t, std::uint64_t>> undrawn;  // The frame each was last drawn in, and its key.
    for (const auto& [key, entry] : entries)
        if (frame - entry.lastFrame > recentFrames)
            undrawn.emplace_back(entry.lastFrame, key);
    std::ranges::sort(undrawn);
    for (auto next = undrawn.begin(); held > budget && next != undrawn.end(); ++next) {
        const auto entry = entries.extract(next->second);
        arriving.erase(next->second);
        const std::size_t pageCount = pages.size();
        const bool hasPage = pages.contains(entry.mapped().texture);
        release(entry.mapped());
        held -= hasPage ? std::int64_t(pageCount - pages.size()) * pageBytes : bytesOf(entry.mapped().box);
    }
    return entries.size() < entryCount;
}

Atlas::Holding Atlas::holding() const {
    Holding holding;
    holding.pages = int(pages.size());
    holding.pageBytes = holding.pages * pageBytes;
    for (const auto& [key, entry] : entries) {
        if (entry.texture && !pages.contains(entry.texture)) {
            ++holding.ownTextures;
            holding.ownBytes += bytesOf(entry.box);
        }
    }
    return holding;
}
