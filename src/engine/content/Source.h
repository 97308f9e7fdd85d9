#pragma once

#include "engine/scene/Node.h"

#include <atomic>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

/// What is wrong with the content, one "file:line: node: message" a line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Collects errors, so that one run reports them all.
class ErrorList {
public:
    void add(Origin origin, std::string_view nodePath, std::string_view message);
    void add(const ErrorList& others);
    const std::vector<std::string>& lines() const { return lines_; }
    void throwIfAny() const;

private:
    void addOnce(std::string line);

    std::vector<std::string> lines_;
};

/// A parsed YAML value that remembers where it was written.
///
/// Copies are cheap: they share the entries of lists and maps, which are never changed in place while another copy
/// holds them. A blueprint copies whole parts of the documents that it is expanded from, and so holds no second copy
/// of what they say but where it differs.
struct Source {
    enum class Kind : std::uint8_t { Null, Scalar, List, Map, Include };

    /// The entries of a list or a map, in the order written, in one block that copies share.
    class Items {
    public:
        Items() = default;
        Items(std::vector<Source> items);  // NOLINT(google-explicit-constructor): assigned as a vector would be.
        Items(const Items& other) noexcept;
        Items(Items&& other) noexcept : block(std::exchange(other.block, nullptr)) {}
        Items& operator=(Items other) noexcept;
        ~Items();

        const Source* begin() const { return data(); }
        const Source* end() const { return data() + size(); }
        const Source* data() const;
        std::size_t size() const;
        bool empty() const { return size() == 0; }
        const Source& front() const { return *begin(); }
        const Source& operator[](std::size_t index) const { return begin()[index]; }

        /// The entries, to be changed in place: copied first if another copy holds them.
        std::span<Source> edit();
        /// Leaves out the entries that `drop` holds for.
        template <class Drop>
        void eraseIf(const Drop& drop) {
            std::vector<Source> kept;
            for (const Source& item : *this)
                if (!drop(item))
                    kept.push_back(item);
            if (kept.size() != size())
                *this = std::move(kept);
        }

    private:
        struct Block;

        Block* block = nullptr;
    };

    Kind kind = Kind::Null;
    std::string_view key;  ///< Its key, when it is an entry of a map; see `internKey`.
    std::string text;      ///< Of a scalar; of `!include NAME`, the name.
    Items items;           ///< Of a list or a map.
    Origin origin;

    /// `file` must outlive the result. Bad syntax and repeated keys are reported.
    static Source parse(const std::string& yaml, std::string_view file, ErrorList& errors);
    /// The one copy of a key, which lives as long as the program: keys repeat a great deal, and are few.
    static std::string_view internKey(std::string_view key);

    bool isNull() const { return kind == Kind::Null; }
    bool isScalar() const { return kind == Kind::Scalar; }
    bool isList() const { return kind == Kind::List; }
    bool isMap() const { return kind == Kind::Map; }

    /// A map's entry, or null.
    const Source* find(std::string_view entryKey) const;
    /// A scalar written at the same place as this.
    Source withText(std::string_view newText) const { return {Kind::Scalar, key, std::string(newText), {}, origin}; }
};

/// A block's entries follow its header.
struct Source::Items::Block {
    std::atomic<std::uint32_t> holders;
    std::uint32_t size;

    Source* items() { return reinterpret_cast<Source*>(this + 1); }
};

inline const Source* Source::Items::data() const {
    return block ? block->items() : nullptr;
}

inline std::size_t Source::Items::size() const {
    return block ? block->size : 0;
}
