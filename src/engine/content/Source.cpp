/*
 * Parses YAML into a tree of `Source` values and implements what the tree rests on: the error
 * list, interned keys and shared entry lists. `TreeBuilder` pushes a collection when it opens,
 * gathers its finished entries and, when it closes, adds it to the one around it; the outermost
 * value becomes the result. Copies of a `Source` share their entries through a holder count, and
 * `edit` duplicates them only if someone else holds them too. Origins refer to the file name that
 * was passed in, so its owner must outlive the tree.
 */
#include "engine/content/Source.h"

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <map>
#include <mutex>
#include <new>
#include <optional>
#include <sstream>
#include <unordered_set>

namespace {

/// Builds the tree straight from the parser's events, which is much faster than going through YAML::Node.
class TreeBuilder : public YAML::EventHandler {
public:
    TreeBuilder(std::string_view file, ErrorList& errors) : file(file), errors(errors) {}

    Source result;

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { add(make(Source::Kind::Null, mark), anchor); }
    // An alias adds a copy of the anchored value, which shares its entries. The null anchor keeps
    // it from being registered again.
    void OnAlias(const YAML::Mark&, YAML::anchor_t anchor) override { add(anchored[anchor], YAML::NullAnchor); }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& text) override {
        Source scalar = make(tag == "!include" ? Source::Kind::Include : Source::Kind::Scalar, mark);
        scalar.text = text;
        add(std::move(scalar), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open.push_back({make(Source::Kind::List, mark), anchor, {}, {}});
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open.push_back({make(Source::Kind::Map, mark), anchor, {}, {}});
    }

    void OnSequenceEnd() override { close(); }
    void OnMapEnd() override { close(); }

private:
    struct Collection {
        Source source;
        YAML::anchor_t anchor;
        // Set between a map's key and its value, which arrive as two separate events.
        std::optional<Source> pendingKey;
        // Gathered in a vector that can grow, since `Source::Items` is allocated at its final
        // size.
        std::vector<Source> items;
    };

    // The parser counts lines from 0, people from 1.
    Source make(Source::Kind kind, const YAML::Mark& mark) const { return {kind, {}, {}, {}, {file, mark.line + 1}}; }

    void close() {
        // Taken off the stack before `add` runs, because `add` treats the last open collection as
        // the parent.
        Collection done = std::move(open.back());
        open.pop_back();
        done.source.items = std::move(done.items);
        add(std::move(done.source), done.anchor);
    }

    void add(Source value, YAML::anchor_t anchor) {
        // Stored before the value gets a key, so that an alias takes the key under which it is
        // used.
        if (anchor != YAML::NullAnchor)
            anchored[anchor] = value;
        if (open.empty()) {
            result = std::move(value);
            return;
        }
        auto& [parent, parentAnchor, pendingKey, items] = open.back();
        if (parent.isMap()) {
            // In a map, values alternate: for "size: 3" the first call keeps "size" as the pending
            // key, and the second adds 3 under it.
            if (!pendingKey) {
                pendingKey = std::move(value);
                return;
            }
            value.key = Source::internKey(pendingKey->text);
            // A value that starts on a later line than its key is reported at the key's line.
            value.origin = pendingKey->origin;
            pendingKey.reset();
            // A repeated key is reported but its entry is still added; `Source::find` returns the
            // first.
            if (std::ranges::find(items, value.key, &Source::key) != items.end())
                errors.add(value.origin, {}, fmt::format("the key \"{}\" is given twice", value.key));
        }
        items.push_back(std::move(value));
    }

    std::string_view file;
    ErrorList& errors;
    std::vector<Collection> open;
    std::map<YAML::anchor_t, Source> anchored;
};

}  // namespace

void ErrorList::add(Origin origin, std::string_view nodePath, std::string_view message) {
    addOnce(fmt::format("{}:{}: {}{}{}", origin.file, origin.line, nodePath, nodePath.empty() ? "" : ": ", message));
}

void ErrorList::add(const ErrorList& others) {
    for (const std::string& line : others.lines_)
        addOnce(line);
}

// Documents and blueprints pass on their stored errors at each request, so the same line can
// arrive many times. The first arrival fixes the order.
void ErrorList::addOnce(std::string line) {
    if (std::ranges::find(lines_, line) == lines_.end())
        lines_.push_back(std::move(line));
}

void ErrorList::throwIfAny() const {
    if (!lines_.empty())
        throw ContentError(fmt::to_string(fmt::join(lines_, "\n")));
}

Source Source::parse(const std::string& yaml, std::string_view file, ErrorList& errors) {
    std::istringstream stream(yaml);
    TreeBuilder builder(file, errors);
    try {
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        // After a syntax error inside a collection that is still open, `result` was never assigned
        // and stays empty.
        errors.add({file, error.mark.line + 1}, {}, error.msg);
    }
    builder.result.origin = {file, std::max(builder.result.origin.line, 1)};
    return std::move(builder.result);
}

std::string_view Source::internKey(std::string_view key) {
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    static std::mutex mutex;
    // Never destroyed, so that the keys outlive whatever holds them, in any order of destruction at exit.
    static auto& keys = *new std::unordered_set<std::string, Hash, std::equal_to<>>;
    // The set is shared by all threads that parse. The returned view outlasts the lock because the
    // set's strings stay where they are when it grows.
    const std::lock_guard lock(mutex);
    auto known = keys.find(key);
    if (known == keys.end())
        known = keys.emplace(key).first;
    return *known;
}

Source::Items::Items(std::vector<Source> items) {
    static_assert(sizeof(Block) % alignof(Source) == 0, "the entries must be aligned where the header ends");
    if (items.empty())
        return;
    // Header and entries share one allocation, with the entries directly behind the header. The
    // count starts at 1 for this holder.
    void* memory = ::operator new(sizeof(Block) + items.size() * sizeof(Source));
    block = new (memory) Block{{1}, static_cast<std::uint32_t>(items.size())};
    std::uninitialized_move(items.begin(), items.end(), block->items());
}

Source::Items::Items(const Items& other) noexcept : block(other.block) {
    // Relaxed is enough: the copied list is itself a holder, so the block cannot vanish meanwhile.
    if (block)
        block->holders.fetch_add(1, std::memory_order_relaxed);
}

// `other` is already a copy, so after the swap it releases the old block as it goes out of scope.
// Assigning a list to itself works too.
Source::Items& Source::Items::operator=(Items other) noexcept {
    std::swap(block, other.block);
    return *this;
}

Source::Items::~Items() {
    // `fetch_sub` returns the count before the decrement, so 1 means this was the last holder. The
    // acquire and release order makes the other holders' use of the entries finish before they are
    // destroyed.
    if (!block || block->holders.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    std::destroy_n(block->items(), block->size);
    block->~Block();
    ::operator delete(block);
}

// Write through the span only until the list is next copied, since that copy shares the same
// entries.
std::span<Source> Source::Items::edit() {
    // Another thread may let go of a copy meanwhile, which at worst copies the entries for nothing.
    if (block && block->holders.load(std::memory_order_acquire) != 1)
        *this = std::vector<Source>(begin(), end());
    return {block ? block->items() : nullptr, size()};
}

const Source* Source::find(std::string_view entryKey) const {
    const auto entry = std::ranges::find(items, entryKey, &Source::key);
    // Null means that there is no such key; a key with a null value still returns its entry.
    return isMap() && entry != items.end() ? entry : nullptr;
}
