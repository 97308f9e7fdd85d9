#pragma once

#include "engine/scene/MainQueue.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "support/Current.h"
#include "support/Random.h"

#include <map>
#include <optional>

/// Seconds. Game time is real time times `scale`; neither runs while the game is paused.
struct FrameTime {
    static constexpr float physicsStep = 0.02f;

    float scale = 1;
    float delta = 0;  ///< The length of this frame in game time.
    float unscaledDelta = 0;
    double now = 0;  ///< Game time since the start.
    double unscaledNow = 0;
    std::int64_t frameCount = 0;  ///< 1 during the first frame.
};

/// One run of the game: the tree of nodes, the passes over it, time and chance. It needs a Content that outlives it.
/// When it goes, the scene is torn down and all Lasting state is forgotten.
class Stage : public Current<Stage> {
public:
    explicit Stage(std::uint64_t seed);
    ~Stage();

    FrameTime time;
    Random random;
    MainQueue queue;

    /// Hears of everything that a callback throws, after it is logged. Tests and play scripts fail on it.
    std::function<void(const std::string& report)> onFault;

    /// Start-up hooks, each called once: before the first scene is built, and after its components are created.
    std::vector<std::function<void()>> beforeFirstScene;
    std::vector<std::function<void()>> afterFirstScene;
    /// Called when the game quits, after every component's `onQuit`.
    std::vector<std::function<void()>> onQuitting;
    /// Called after every change of scene, and whenever the system runs short of memory.
    std::vector<std::function<void()>> onSceneChanged;
    std::vector<std::function<void()>> onLowMemory;

    /// The parent of the scene's top nodes.
    Node& root() const { return *root_; }
    /// Never active: the parent of prefabs and of nodes still being built.
    Node& backstage() const { return *backstage_; }

    template <class T>
    T* find(Search search = Search::Active) const {
        return root_->findBelow<T>(search);
    }

    template <class T>
    std::vector<T*> findAll(Search search = Search::Active) const {
        return root_->findAllBelow<T>(search);
    }

    std::vector<Node*> findTagged(std::string_view tag, Search search = Search::Active) const;

    /// The one dormant instance of a template, to read or to clone; null when the content has no such name.
    /// It lasts as long as the stage.
    Node* prefab(std::string_view name);

    /// Replaces the scene at the start of the next frame, which throws ContentError if the new one is faulty.
    void loadScene(std::string name) { nextScene = std::move(name); }
    /// Starts reading a scene in the background, so that a later `loadScene` finds it ready.
    void preloadScene(const std::string& name);
    const std::string& sceneName() const { return scene; }
    /// Makes `node` a top node that scene changes leave alone.
    void keepAcrossScenes(Node& node);

    /// Adds a T on a top node of its own, which scene changes leave alone.
    template <class T>
    T& addKept(std::string name) {
        Node& node = root_->addChild(std::move(name));
        keepAcrossScenes(node);
        return node.add<T>();
    }

    /// One frame that took `seconds` of real time: a pending scene change, the queue, starts, physics steps, `onFrame`,
    /// routines, `onLateFrame`, the starts of whatever those enabled, and destruction.
    void frame(float seconds);

    bool isPaused() const { return paused; }
    void setPaused(bool on);
    /// Asks the application to end after this frame.
    void requestQuit() { quitRequested = true; }
    bool isQuitRequested() const { return quitRequested; }
    /// Tells the components that the game is ending.
    void quit();
    void warnOfLowMemory() { callEach(onLowMemory); }

    /// Changes whenever a component becomes live or stops being so, or active nodes change places. What is derived
    /// from the active tree need only be gathered again then.
    unsigned treeRevision() const { return revision; }
    /// Every live component in tree order, gathered again only after the tree has changed; each list of the live
    /// components of some kind is drawn from this one. It holds until the tree next changes, and the pointers stay
    /// readable to the end of the frame.
    const std::vector<Component*>& liveComponents();

    /// Runs `call`, and reports what it throws as a fault of `culprit` (which may be null).
    template <class Call>
    void guard(const Node* culprit, const Call& call) {
        try {
            call();
        } catch (const std::exception& error) {
            reportFault(culprit, error);
        }
    }

private:
    friend class Component;
    friend class Node;

    static void sortByRunOrder(std::vector<Component*>& components);

    void noteChange(const Component& component);
    void noteReorder() { ++revision; }
    const std::vector<Component*>& steppers();
    void step(Component::StepBit bit, void (Component::*callback)());
    void startNewcomers();
    void callCreated(const std::function<void(Component&)>& call);
    void callEach(std::vector<std::function<void()>> listeners);
    void runHooks(std::vector<std::function<void()>>& hooks);
    void changeScene(const std::string& name);
    void destroyTopNodes(bool evenKept);
    void buryDead();
    void reportFault(const Node* culprit, const std::exception& error);

    std::unique_ptr<Node> root_{new Node};
    std::unique_ptr<Node> backstage_{new Node};
    std::map<std::string, Ref<Node>, std::less<>> prefabs;
    Scheduler scheduler;
    std::string scene;
    std::optional<std::string> nextScene;

    std::vector<Component*> live;
    std::vector<Component*> stepping;  ///< The live components that take steps or have yet to start, in order.
    unsigned revision = 1;
    unsigned liveRevision = 0;
    unsigned steppingRevision = 0;
    bool hasNewcomers = false;
    double physicsDebt = 0;  ///< Game time not yet covered by physics steps.
    bool paused = false;
    bool quitRequested = false;

    std::vector<Ref<Node>> doomedNodes;
    std::vector<Ref<Component>> doomedComponents;
    // Destroyed, but not freed before the frame ends: a pass or a callback may still be standing on them.
    std::vector<std::unique_ptr<Node>> deadNodes;
    std::vector<std::unique_ptr<Component>> deadComponents;
};

inline Stage& stage() {
    return Stage::current();
}
