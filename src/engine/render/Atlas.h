#pragma once

#include "engine/assets/SpriteLibrary.h"
#include "engine/render/Painter.h"
#include "engine/render/ShelfPacker.h"
#include "support/Disposal.h"

#include <map>
#include <optional>
#include <unordered_map>

class Picture;

/// Keeps the pictures being drawn on the graphics card: each at the levels of detail asked for, without its empty
/// margins, and on shared pages unless it is large. A large picture that was decoded ahead goes onto the card in strips
/// over several frames; it is shown only once all of it is there. The painter must outlive it.
class Atlas {
public:
    struct Entry {
        TextureId texture = 0;  ///< None for a picture with nothing in it.
        Rect ink;               ///< The part of the picture that is kept, in fractions of it.
        Vec2 uvOrigin{0};       ///< Where the picture's bottom left corner would lie on the texture.
        Vec2 uvSize{0};
        bool isOpaque = false;
        PixelBox box;
        std::int64_t lastFrame = 0;
    };

    explicit Atlas(Painter& painter) : painter(painter) {}
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;
    ~Atlas();

    /// Loads the picture, halved `level` times, unless it is there. While a level of it is still going onto the card,
    /// the nearest level that is there is shown instead; if none is, the rest goes up at once.
    const Entry& find(const Picture& picture, int level);
    /// For a picture that may soon be drawn: a sprite is decoded on another thread, and a later call loads it. Only one
    /// is loaded in a frame, so that a whole row of new pictures holds none up. Glyphs are made here, a few a frame.
    void prepare(const Picture& picture, int level);
    /// For a picture that is hidden behind something: it stays on the card if it is there, and is not loaded if not.
    void keep(const Picture& picture, int level);
    /// Whether this frame has waited for a sprite's pixels: decoded them itself, or waited for a worker to.
    bool hasDecodedHere() const { return decodedFrame == frame; }
    /// The texture that a camera paints `picture` into. It is made anew when the size changes.
    TextureId targetFor(const Picture& picture, int width, int height);

    /// Before anything of the frame is drawn, moves some of what is left on a page that releases emptied onto the
    /// others, and puts the next strips of the pictures on their way onto the card.
    void nextFrame();
    /// Drops what was drawn neither in this frame nor in `idleFrames` before it, and when the rest is more than the
    /// card should hold, what has gone undrawn the longest of what the last `recentFrames` did not draw. Decoded
    /// pixels that the last `recentFrames` did not ask for go too, freed on another thread. Returns whether any picture
    /// left the card.
    bool releaseIdle(int idleFrames, int recentFrames);

    /// The bytes of textures held: shared pages, whatever their fullness, and the pictures that have one to themselves.
    struct Holding {
        std::int64_t pageBytes = 0;
        std::int64_t ownBytes = 0;
        int pages = 0;
        int ownTextures = 0;

        std::int64_t bytes() const { return pageBytes + ownBytes; }
    };
    Holding holding() const;

private:
    /// A picture whose texture holds only its first rows yet.
    struct Strips {
        Bitmap pixels;
        PixelBox stored;  ///< Of `pixels`, reaching past its edges.
        int rowsUp = 0;
    };

    /// Uploads it all at once if `isWanted`, or if it is small; otherwise it arrives in strips.
    Entry load(const Picture& picture, int level, bool isWanted);
    /// The entry, if all of it is on the card.
    Entry* shown(std::uint64_t key);
    /// The nearest finer level of a sprite that is shown, if there is one.
    Entry* finerThan(const Picture& picture, int level);
    Bitmap pixelsOf(const Picture& picture, int level);

    /// A box on a shared page.
    struct Place {
        TextureId page;
        PixelBox box;
    };

    /// Gives the entry its texture and its box, and returns the texture's size.
    Vec2 makeRoom(Entry& entry, int width, int height);
    /// Puts the `stored` box of the bitmap, which may reach past its edges, into the entry's box.
    void upload(const Entry& entry, const Bitmap& bitmap, const PixelBox& stored);
    /// Puts the next rows of an arriving picture into the entry's box, where it lies now: at least one row, and no more
    /// than `room` bytes of them unless one row is more. Returns the bytes.
    std::int64_t uploadStrip(Entry& entry, Strips& strips, std::int64_t room);
    /// Uploads what is left of it.
    void finish(std::uint64_t key);
    std::optional<Place> roomOnPages(int width, int height, TextureId except = 0);
    /// Moves pictures of the emptiest page, if it is mostly empty, onto the others as far as they have room, and frees
    /// it once it holds nothing. A page is freed only when nothing on it is drawn any more, and the letters and buttons
    /// that every screen shows would otherwise keep a page each that the art of screens long left filled. Returns
    /// whether there is more to move in the next frame. What it moves is taken from `room`.
    bool compact(std::int64_t& room);
    void release(const Entry& entry);

    Painter& painter;
    std::unordered_map<std::uint64_t, Entry> entries;
    /// A decode on its way, and the frame that last asked for it.
    struct Decoding {
        SpriteLibrary::Decode pixels;
        std::int64_t lastAsked;
    };
    std::unordered_map<std::uint64_t, Decoding> decoding;
    /// Of the entries whose texture is not all there yet.
    std::map<std::uint64_t, Strips> arriving;
    std::map<TextureId, ShelfPacker> pages;
    std::int64_t frame = 0;
    std::int64_t lastPreparedFrame = -1;
    std::int64_t decodedFrame = -1;
    bool isCompactionDue = false;
    std::int64_t lastMadeFrame = -1;
    float madeArea = 0;  ///< In that frame.
    Disposal disposal;
};
