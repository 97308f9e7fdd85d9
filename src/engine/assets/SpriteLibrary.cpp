#include "engine/assets/SpriteLibrary.h"

#include "engine/backend/Png.h"
#include "engine/content/ResourceIndex.h"
#include "support/Files.h"
#include "support/Strings.h"

#include <mutex>

namespace {

/// The columns that tools/measure-art writes. The pivot is in view-box units from the top left.
enum Column { Name, Width, Height, PivotX, PivotY, Left, Top, Right, Bottom, ColumnCount };

/// A file of more pixels than this holds 7 MB or more while it is decoded and converted at its own size: a backdrop's
/// half-size file 11 MB, and its full-size one 45 MB. Such decodes take turns on a worker of their own, so that those
/// which one change of screen starts together neither add up nor hold up the small ones; one that is wanted at once,
/// and so runs where it is asked for, waits for its turn too.
constexpr float largestSharedDecode = 1024 * 1024;
std::mutex largeDecodes;

/// Whether the file that the level is decoded from is large.
bool isLarge(Vec2 pixelSize, const SpriteFiles& files, int level) {
    const float pixels = pixelSize.x * pixelSize.y;
    return (files.readsHalf(level) ? pixels / 4 : pixels) > largestSharedDecode;
}

ThreadPool& poolFor(bool isLarge) {
    static ThreadPool largeOnes(1);
    return isLarge ? largeOnes : ThreadPool::shared();
}

}  // namespace

SpriteLibrary::SpriteLibrary(const ResourceIndex& index) {
    const std::string* tableFile = index.find(ResourceKind::Table, "sprites");
    const std::string table = tableFile ? readFile(*tableFile).value_or("") : "";
    for (const std::string_view line : split(table, '\n')) {
        const auto fields = split(line, '\t');
        const std::string* file =
            fields.size() == ColumnCount ? index.find(ResourceKind::Sprite, fields[Name]) : nullptr;
        if (!file)
            continue;
        const auto number = [&](Column column) { return parseNumber<float>(fields[column]).value_or(0); };
        const std::string name(fields[Name]);
        const Vec2 size(number(Width), number(Height));
        const Vec2 pivot = Vec2(number(PivotX), size.y - number(PivotY)) / size;
        const std::string* half = index.find(ResourceKind::HalfSprite, name);
        sprites.try_emplace(name, name, SpriteFiles{*file, half ? *half : ""}, size, pivot,
                            Insets{number(Left), number(Top), number(Right), number(Bottom)});
    }
}

std::optional<Bitmap> SpriteLibrary::decode(const SpriteFiles& files, bool isLarge, int level) {
    std::unique_lock turn(largeDecodes, std::defer_lock);
    if (isLarge)
        turn.lock();
    return files.decode(level);
}

SpriteRef SpriteLibrary::find(std::string_view name) const {
    const auto entry = sprites.find(name);
    return entry == sprites.end() ? nullptr : &entry->second;
}

SpriteLibrary::Decode SpriteLibrary::renderInBackground(const Sprite& sprite, int level) {
    const bool large = isLarge(sprite.pixelSize(), sprite.files, level);
    return poolFor(large).run([files = sprite.files, large, level] { return decode(files, large, level); });
}

Bitmap SpriteLibrary::render(const Sprite& sprite, int level) {
    if (!sprite.bitmap && isLarge(sprite.pixelSize(), sprite.files, level))
        if (std::optional<Bitmap> decoded = decode(sprite.files, true, level))
            return std::move(*decoded);
    return sprite.render(level);
}

void SpriteLibrary::expect(const Sprite& sprite) {
    sprite.wasRead = true;
    if (sprite.bitmap)
        return;
    const auto job = decoding.find(&sprite);
    if (job == decoding.end()) {
        decoding.emplace(&sprite, renderInBackground(sprite, 0));
    } else if (job->second.isReady()) {
        if (auto bitmap = job->second.get())
            sprite.bitmap = std::move(*bitmap);
        else
            sprite.pixels();
        decoding.erase(job);
    }
}

bool SpriteLibrary::releaseUnread() {
    std::vector<Bitmap> unread;
    // What expected a sprite and went before its pixels were handed over, as a region's monster list does when the
    // player leaves soon after arriving, would otherwise leave them here for good.
    for (auto job = decoding.begin(); job != decoding.end();) {
        if (job->first->wasRead || !job->second.isReady()) {
            ++job;
            continue;
        }
        if (auto bitmap = job->second.get())
            unread.push_back(std::move(*bitmap));
        job = decoding.erase(job);
    }
    for (auto& [name, sprite] : sprites)
        if (!std::exchange(sprite.wasRead, false) && sprite.bitmap)
            unread.push_back(std::move(*std::exchange(sprite.bitmap, std::nullopt)));
    if (unread.empty())
        return false;
    disposal.dispose(std::move(unread));
    return true;
}

std::int64_t SpriteLibrary::heldBytes() const {
    std::int64_t bytes = 0;
    for (const auto& [name, sprite] : sprites)
        if (sprite.bitmap)
            bytes += std::int64_t(sprite.bitmap->pixels.size() * sizeof(Pixel));
    return bytes;
}
