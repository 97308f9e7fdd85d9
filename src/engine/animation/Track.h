#pragma once

#include "engine/content/Reader.h"

#include <memory>

/// One animated property of one node, tied to its target. In content it is `Path:property: keyframes`, and the path may
/// be left out for the animator's own node. The property is one of
///
///     move, moveX, moveY     an offset from where the node otherwise is
///     scale, rotation, size, active
///     Type.field             a component's field: numbers, vectors and colours blend, anything else steps
///     Type.field.a           a colour's alpha alone
class Track {
public:
    /// Null, and reported, when the entry is faulty.
    static std::unique_ptr<Track> read(Reader& reader, const Source& entry);

    virtual ~Track() = default;

    virtual float endTime() const = 0;
    virtual void apply(float time) = 0;
    /// Puts back what the property was before `apply` first changed it.
    virtual void restore() = 0;
};
