#pragma once

#include "engine/assets/Sprite.h"
#include "support/Disposal.h"
#include "support/ThreadPool.h"

#include <map>

class ResourceIndex;

/// Every sprite in the index, with the measures that the build gathered. The Content owns it.
class SpriteLibrary {
public:
    explicit SpriteLibrary(const ResourceIndex& index);

    /// Pixels being decoded on a worker thread; nothing when the file cannot be read.
    using Decode = ThreadPool::Job<std::optional<Bitmap>>;

    SpriteRef find(std::string_view name) const;
    /// What `Sprite::render` gives, made on a worker thread.
    static Decode renderInBackground(const Sprite& sprite, int level);
    /// What `Sprite::render` gives, made here and now; a large picture waits for its turn with those on the workers.
    static Bitmap render(const Sprite& sprite, int level);
    /// For a sprite that may be drawn at any moment: its pixels are decoded on another thread, and a later call hands
    /// them to it. They are kept for as long as the calls go on, so that its first frame on the screen only shrinks
    /// them.
    void expect(const Sprite& sprite);
    /// Frees the decoded pixels that nothing has read since the last call, on another thread, with those decoded for
    /// an expected sprite that was not expected since. What is in the atlas stays there. Returns whether there were
    /// any.
    bool releaseUnread();
    /// The bytes of decoded pixels that the sprites hold.
    std::int64_t heldBytes() const;
    /// Of expected sprites, begun or done and not yet handed over.
    int decodesWaiting() const { return int(decoding.size()); }

private:
    /// What `Sprite::render` gives, for a thread that must not hold on to the sprite itself.
    static std::optional<Bitmap> decode(const SpriteFiles& files, bool isLarge, int level);

    std::map<std::string, Sprite, std::less<>> sprites;
    std::map<const Sprite*, Decode> decoding;
    Disposal disposal;
};
