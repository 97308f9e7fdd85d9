/*
 * Runs an animator's states: it binds written states to nodes on first use, poses their tracks
 * over time, fires timed events and follows transitions. Each late frame advances the time, poses,
 * fires the events just passed and then tests the transitions, in that order. Tracks and events
 * may themselves change the state or hide the node, so the loops compare `entries` with the value
 * they started from and stop when it has moved.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Track.h"
#include "engine/content/Action.h"
#include "engine/content/Fields.h"
#include "engine/scene/Stage.h"

#include <fmt/core.h>

namespace {

struct TrackList {
    std::vector<std::shared_ptr<Track>> all;
};

void readValue(Reader& reader, const Source& source, TrackList& tracks) {
    if (!reader.expect(source.isMap(), source, "{property: keys, ...}"))
        return;
    for (const Source& entry : source.items)
        if (auto track = Track::read(reader, entry))
            tracks.all.push_back(std::move(track));
}

struct Cue {
    float at = 0;
    Action call;
};
BOOST_DESCRIBE_STRUCT(Cue, (), (at, call))

/// Taken when the parameter passes every test that is given; with none given, when it is not 0.
struct Exit {
    std::string to;
    std::string when;
    std::optional<float> is, above, below;

    // All bounds are strict: with `above` 1 and `below` 3, a value of 2 passes, while 1 and 3 do
    // not.
    bool accepts(float value) const {
        if (!is && !above && !below)
            return value != 0;
        return (!is || value == *is) && (!above || value > *above) && (!below || value < *below);
    }
};
BOOST_DESCRIBE_STRUCT(Exit, (), (to, when, is, above, below))

struct Clip {
    float length = 0;
    bool loop = false;
    std::string speed;
    std::string next;
    TrackList tracks;
    std::vector<Cue> events;
    std::vector<Exit> transitions;
};
BOOST_DESCRIBE_STRUCT(Clip, (), (length, loop, speed, next, tracks, events, transitions))

}  // namespace

struct Animator::State {
    std::string name;
    Clip clip;
};

void readValue(Reader& reader, const Source& source, AnimationStates& states) {
    // An empty map is refused here, which lets `onEnable` take the first state without asking. The
    // source is copied, so it does not depend on the reader's document.
    if (reader.expect(source.isMap() && !source.items.empty(), source, "{State: {...}, ...}"))
        states.source = std::make_shared<Source>(source);
}

// Constructor and destructor are defined here because `State` is incomplete in the header, and
// destroying `bound` needs the whole type.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::play(const std::string& state) {
    // A state that does not loop and has ended counts as no longer running, so playing it again
    // starts it over.
    if (!isIn(state) || (!current->clip.loop && isFinished()))
        restart(state);
}

void Animator::restart(const std::string& state) {
    auto entry = std::ranges::find_if(bound, [&](const auto& each) { return each->name == state; });
    if (entry == bound.end()) {
        ErrorList errors;
        Reader reader(errors, &node());
        // Binding comes before `leave`, so a state that is unknown or has errors throws while the
        // current one stays untouched.
        auto fresh = bind(reader, written(state));
        errors.throwIfAny();
        // Bound states are kept for later visits and not removed. Each has its own allocation, so
        // `current` and references to a clip stay valid as the list grows.
        entry = bound.insert(bound.end(), std::move(fresh));
    }
    State* next = entry->get();
    leave();
    current = next;
    // While the animator is not live the state is merely chosen; `onEnable` poses it later.
    if (isLive())
        pose();
}

std::string_view Animator::stateName() const {
    return current ? std::string_view(current->name) : "";
}

float Animator::normalizedTime() const {
    return !current ? 0 : current->clip.length > 0 ? elapsed / current->clip.length : 1;
}

void Animator::set(std::string_view parameter, float value) {
    const auto entry = parameters.find(parameter);
    if (entry == parameters.end())
        throw std::logic_error(fmt::format("{} has no animation parameter \"{}\"", node().path(), parameter));
    entry->second = value;
}

void Animator::trigger(std::string_view parameter) {
    set(parameter, 1);
    // Remembers the name, so that `followTransitions` resets this parameter after use but leaves
    // one that was set by `set` alone.
    triggers.emplace_back(parameter);
}

void Animator::requireStates(ContentCheck& check, std::initializer_list<std::string_view> names) const {
    for (const std::string_view name : names)
        check.at(node()).require(states.source && states.source->find(name),
                                 fmt::format("no animation state \"{}\"", name));
}

void Animator::onCheck(ContentCheck& check) const {
    check.require(states.source != nullptr, "an Animator needs states");
    Reader reader = check.reader();
    // Each state is bound just to collect its errors, and the result is thrown away.
    if (states.source)
        for (const Source& state : states.source->items)
            bind(reader, state);
}

void Animator::onEnable() {
    // A state is still there when the animator alone was disabled, so it goes on from the same
    // `elapsed`. After hiding, `leave` has cleared it and the first state starts.
    if (current)
        pose();
    else if (states.source)
        restart(std::string(states.source->items.front().key));
}

void Animator::onLateFrame() {
    if (!current)
        return;
    const Clip& clip = current->clip;
    const float rate = speed * (clip.speed.empty() ? 1 : parameters.at(clip.speed));
    const float before = elapsed;
    // A negative rate counts as 0: a state can stand still but not run backwards.
    elapsed += std::max(rate, 0.f) * (gameTime ? stage().time.delta : stage().time.unscaledDelta);

    const unsigned entry = entries;
    pose();
    fireEvents(before, elapsed);
    // After a change of state during this frame, the new state's transitions wait for the next
    // one.
    if (entry == entries)
        followTransitions();
}

void Animator::onDisable() {
    if (!node().isActiveInTree())
        leave();
}

const Source& Animator::written(std::string_view state) const {
    if (const Source* source = states.source ? states.source->find(state) : nullptr)
        return *source;
    throw std::logic_error(fmt::format("{} has no animation state \"{}\"", node().path(), state));
}

std::unique_ptr<Animator::State> Animator::bind(Reader& reader, const Source& source) const {
    auto state = std::make_unique<State>(State{std::string(source.key), {}});
    Clip& clip = state->clip;
    readValue(reader, source, clip);

    // The written length is a minimum: with length 1, a track ending at 1.5 and an event at 2, the
    // clip lasts 2.
    for (const auto& track : clip.tracks.all)
        clip.length = std::max(clip.length, track->endTime());
    for (const Cue& cue : clip.events)
        clip.length = std::max(clip.length, cue.at);
    // Events fire in list order within a lap, so they are sorted by time; a stable sort keeps
    // those of equal time as written.
    std::ranges::stable_sort(clip.events, {}, &Cue::at);

    const auto requireState = [&](const std::string& name) {
        reader.expect(states.source->find(name), source.withText(name), "the name of a state");
    };
    const auto requireParameter = [&](const std::string& name) {
        reader.expect(parameters.contains(name), source.withText(name), "the name of a parameter");
    };
    // A loop of length 0 would make `pose` and `fireEvents` divide by zero.
    reader.expect(!clip.loop || clip.length > 0, source, "a length for a state that loops");
    if (!clip.next.empty())
        requireState(clip.next);
    if (!clip.speed.empty())
        requireParameter(clip.speed);
    for (const Exit& exit : clip.transitions) {
        requireState(exit.to);
        requireParameter(exit.when);
    }
    return state;
}

void Animator::leave() {
    ++entries;
    elapsed = 0;
    settled = false;
    // `current` is cleared before the tracks restore, so a nested `leave` finds nothing left to
    // put back.
    if (const State* left = std::exchange(current, nullptr))
        for (const auto& track : left->clip.tracks.all)
            track->restore();
}

void Animator::pose() {
    if (settled)
        return;
    const Clip& clip = current->clip;
    const float time = clip.loop ? std::fmod(elapsed, clip.length) : std::min(elapsed, clip.length);
    // Set before the tracks are applied: if one of them changes the state, `leave` resets the
    // flag, and a later write would wrongly mark the new state as settled.
    settled = !clip.loop && elapsed >= clip.length;
    const unsigned entry = entries;
    for (auto track = clip.tracks.all.begin(); entry == entries && track != clip.tracks.all.end(); ++track)
        (*track)->apply(time);
}

void Animator::fireEvents(float from, float to) {
    if (!current || current->clip.events.empty())
        return;
    const Clip& clip = current->clip;
    const unsigned entry = entries;
    // `elapsed` keeps growing over the laps of a loop. With length 2 and an event at 0.5, a frame
    // from 1.9 to 2.6 covers laps 0 and 1 and fires the event due at 2.5.
    const int firstLap = clip.loop ? floorToInt(from / clip.length) : 0;
    const int lastLap = clip.loop ? floorToInt(to / clip.length) : 0;
    for (int lap = firstLap; lap <= lastLap; ++lap)
        for (const Cue& cue : clip.events)
            if (const float due = lap * clip.length + cue.at; entry == entries && from <= due && due < to)
                cue.call();
}

void Animator::followTransitions() {
    const Clip& clip = current->clip;
    // The first exit that accepts wins, in written order, and any of them goes before `next`.
    for (const Exit& exit : clip.transitions) {
        if (exit.accepts(parameters.at(exit.when))) {
            // Repeated triggers of one name are used up together by a single transition.
            if (std::erase(triggers, exit.when) > 0)
                set(exit.when, 0);
            return restart(exit.to);
        }
    }
    // Strictly past the end, so that an event on the very last moment has been fired.
    if (!clip.next.empty() && elapsed > clip.length)
        restart(clip.next);
}
