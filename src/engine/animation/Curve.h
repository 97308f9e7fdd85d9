#pragma once

#include "engine/content/Reader.h"

/// How a value travels to a key from the one before it.
BOOST_DEFINE_ENUM_CLASS(Ease, linear, in, out, inOut, inBack, outBack, bounce, step)

/// Maps progress from 0 to 1 onto the eased progress, which may overshoot.
float eased(Ease ease, float t);

void readValue(Reader& reader, const Source& source, Ease& ease);

/// A value over time: `[[time, value], [time, value, ease], ...]` in rising time. It holds still beyond both ends.
template <class T>
struct Keyframes {
    struct Key {
        float time = 0;
        T value{};
        Ease ease = Ease::linear;
    };

    std::vector<Key> keys;

    float endTime() const { return keys.empty() ? 0 : keys.back().time; }

    T at(float time) const {
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.end())
            return keys.empty() ? T{} : keys.back().value;
        if (next == keys.begin())
            return next->value;
        const Key& last = *(next - 1);
        return blend(last.value, next->value, eased(next->ease, (time - last.time) / (next->time - last.time)));
    }
};

using Curve = Keyframes<float>;
using Gradient = Keyframes<Color>;

template <class T>
void readValue(Reader& reader, const Source& source, Keyframes<T>& frames) {
    frames.keys.clear();
    if (!reader.expect(source.isList() && !source.items.empty(), source, "a list of keys"))
        return;
    for (const Source& item : source.items) {
        const auto& parts = item.items;
        if (!reader.expect(parts.size() == 2 || parts.size() == 3, item, "[time, value] or [time, value, ease]"))
            continue;
        typename Keyframes<T>::Key key;
        readValue(reader, parts[0], key.time);
        readValue(reader, parts[1], key.value);
        if (parts.size() == 3)
            readValue(reader, parts[2], key.ease);
        if (reader.expect(frames.keys.empty() || key.time >= frames.endTime(), item, "keys in rising time"))
            frames.keys.push_back(std::move(key));
    }
}
