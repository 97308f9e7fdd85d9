#pragma once

#include "engine/assets/Sprite.h"

#include <future>
#include <map>

class ResourceIndex;

/// Every sprite in the index, with the measures that the build gathered. The Content owns it.
class SpriteLibrary {
public:
    explicit SpriteLibrary(const ResourceIndex& index);

    SpriteRef find(std::string_view name) const;
    /// What `Sprite::render` gives, made on another thread; nothing when the file cannot be read.
    static std::future<std::optional<Bitmap>> renderInBackground(const Sprite& sprite, int level);
    /// Frees the decoded pixels that nothing has read since the last call. What is in the atlas stays there.
    void releaseUnread();

private:
    std::map<std::string, Sprite, std::less<>> sprites;
};
