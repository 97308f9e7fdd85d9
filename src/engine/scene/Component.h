#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

class Component;
class ContentCheck;
class Node;

/// A running routine or a pending call. A Ref to it reads as null once it has ended.
class Job : public Referable {
public:
    enum class Lifetime { WhileNodeActive, WhileOwnerExists };

    /// Safe from inside the routine itself, which then ends at its next wait.
    void stop() { expire(); }

private:
    friend class Scheduler;

    Job(Component& owner, Routine routine, Lifetime lifetime)
        : owner(&owner), routine(std::move(routine)), lifetime(lifetime) {}

    Component* owner;
    Routine routine;
    Lifetime lifetime;
    std::int64_t lastFrame = 0;
};

/// One piece of behaviour, owned by a node. Its life, in order:
///
///   onRead         once, when content has set the fields of everything in its document; never on a clone
///   onCreate       once, when its node is first active in the tree; its content fields are set by then
///   onEnable       at once, whenever it becomes live: enabled, on a node that is active in the tree
///   onStart        once, before it is first stepped or drawn
///   onPhysicsStep  every 0.02 s of game time while live
///   onFrame        every frame while live; then routines resume; then onLateFrame
///   onDisable      at once, whenever it stops being live
///   onDestroy      once, if it was created
///
/// Of the components that become active together all are created before any is enabled. Every pass goes in tree order,
/// after `runOrder`. Any callback may change the tree. What a callback throws is reported and the game goes on.
class Component : public Referable {
public:
    virtual ~Component() = default;

    Node& node() const { return *owner; }

    bool isEnabled() const { return enabled; }
    void setEnabled(bool on);
    /// Between `onEnable` and `onDisable`.
    bool isLive() const { return live; }

    /// Removes the component from its node at the end of the frame.
    void destroy();

    /// This component as a T, or null, as dynamic_cast would give it. T may be any base class or interface. The answer
    /// is remembered for each most-derived class, so that asking again costs an array lookup: a failed dynamic_cast
    /// compares type names all along the class chain, and the tree's gatherings ask every component.
    template <class T>
    T* as();
    template <class T>
    const T* as() const {
        return const_cast<Component*>(this)->as<const T>();
    }

    /// Runs `routine` up to its first wait now, and on from there until it ends or the node is hidden or destroyed.
    /// On a hidden node it does not run at all.
    Ref<Job> start(Routine routine);
    void stopRoutines();

    /// Calls once after `seconds` of game time, hidden or not, unless the component is destroyed first.
    Ref<Job> after(float seconds, std::function<void()> call);
    /// Likewise, and then again every `interval` seconds.
    Ref<Job> every(float seconds, float interval, std::function<void()> call);
    void cancelCalls();

    /// Reports what is wrong with the content fields. Only `--check-content` calls it, on a component never created.
    virtual void onCheck(ContentCheck&) const {}

protected:
    Component() = default;

private:
    friend class Node;
    friend class Stage;
    friend struct Blueprint;

    /// Lower comes first in every pass, whatever the place in the tree.
    virtual int runOrder() const { return 0; }

    /// For defaults that follow from other fields or from the node. It also runs on prefabs and before `onCheck`.
    virtual void onRead() {}
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    // A component that does not override a step takes itself off that step's list the first time it is called.
    virtual void onPhysicsStep() { steps &= ~PhysicsStep; }
    virtual void onFrame() { steps &= ~FrameStep; }
    virtual void onLateFrame() { steps &= ~LateStep; }
    virtual void onDisable() {}
    virtual void onDestroy() {}
    /// The game was put in the background (true) or has come back (false).
    virtual void onPause(bool /*paused*/) {}
    virtual void onQuit() {}

    enum StepBit : std::uint8_t { PhysicsStep = 1, FrameStep = 2, LateStep = 4 };

    Ref<Job> startCall(Routine routine);
    void create();
    /// Calls `onEnable` or `onDisable` if the component's state asks for it.
    void updateLiveness();
    void finish();

    enum class ClassMatch : std::uint8_t { Unknown, Yes, No };
    /// Whether each most-derived class, by its number, is a T. Like the numbers, it holds for the whole program.
    template <class T>
    static inline std::vector<ClassMatch> classMatches;
    /// The number of the component's most-derived class, counted from 1 as the classes are first met.
    std::uint16_t classNumber() const { return classNumber_ ? classNumber_ : numberClass(); }
    std::uint16_t numberClass() const;
    /// Asks dynamic_cast, once for each class.
    template <class T>
    bool learnIfA(std::uint16_t number);

    Node* owner = nullptr;
    std::uint8_t steps = PhysicsStep | FrameStep | LateStep;
    bool enabled = true;
    bool created = false;
    bool live = false;
    bool started = false;
    bool hasRunJobs = false;  ///< Spares the rest a search of the scheduler whenever they are hidden.
    mutable std::uint16_t classNumber_ = 0;
};
BOOST_DESCRIBE_STRUCT(Component, (), ())

template <class T>
T* Component::as() {
    if constexpr (std::is_base_of_v<std::remove_cv_t<T>, Component>) {
        return this;
    } else {
        const std::vector<ClassMatch>& matches = classMatches<std::remove_cv_t<T>>;
        const std::uint16_t number = classNumber();
        const ClassMatch match = number < matches.size() ? matches[number] : ClassMatch::Unknown;
        if (match == ClassMatch::No || (match == ClassMatch::Unknown && !learnIfA<T>(number)))
            return nullptr;
        // A T that is a component sits where its class puts it; an interface beside Component needs the real cast.
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<T*>(this);
        else
            return dynamic_cast<T*>(this);
    }
}

template <class T>
bool Component::learnIfA(std::uint16_t number) {
    std::vector<ClassMatch>& matches = classMatches<std::remove_cv_t<T>>;
    if (number >= matches.size())
        matches.resize(number + 1, ClassMatch::Unknown);
    const bool isA = dynamic_cast<T*>(this) != nullptr;
    matches[number] = isA ? ClassMatch::Yes : ClassMatch::No;
    return isA;
}
