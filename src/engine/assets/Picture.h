#pragma once

#include "engine/assets/Bitmap.h"
#include "support/Math.h"

/// What a quad can show: a sprite, a glyph or a render texture. It is only a description, and makes its pixels when
/// the atlas asks for them.
class Picture {
public:
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    /// Of the full-size bitmap.
    Vec2 pixelSize() const { return pixelSize_; }
    /// Never the same for two pictures, even after one has gone.
    std::uint64_t id() const { return id_; }

    /// The pixels, halved `level` times.
    virtual Bitmap render(int level) const = 0;

protected:
    explicit Picture(Vec2 pixelSize) : pixelSize_(pixelSize) {}
    ~Picture() = default;

    static Bitmap reduced(const Bitmap& bitmap, int level) {
        return level == 0 ? bitmap : level == 1 ? bitmap.halved() : reduced(bitmap.halved(), level - 1);
    }

private:
    static inline std::uint64_t lastId = 0;

    Vec2 pixelSize_;
    std::uint64_t id_ = ++lastId;
};
