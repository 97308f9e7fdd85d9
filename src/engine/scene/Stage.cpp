/*
 * Drives the game one frame at a time: `frame` moves the clocks, swaps in a pending scene, then
 * runs the queue, the component callbacks and the routines in a fixed order, and buries the doomed
 * last. The passes share cached component lists, which are gathered again only once `revision` has
 * moved. Component steps, hooks and queued calls go through `guard`, so one that throws a
 * std::exception is reported and the others still run.
 */
#include "engine/scene/Stage.h"

#include "engine/content/Content.h"
#include "engine/scene/Lasting.h"
#include "support/Log.h"

Stage::Stage(std::uint64_t seed) : random(seed) {
    root_->activeInTree = true;
}

Stage::~Stage() {
    destroyTopNodes(true);
    buryDead();
    forgetLastingState();
}

std::vector<Node*> Stage::findTagged(std::string_view tag, Search search) const {
    std::vector<Node*> tagged;
    root_->walk(search, [&](Node& node) {
        if (node.tag == tag)
            tagged.push_back(&node);
    });
    return tagged;
}

// A name without a document is not remembered, so the content is asked again at the next call.
Node* Stage::prefab(std::string_view name) {
    if (const auto known = prefabs.find(name); known != prefabs.end())
        return known->second;
    Content& content = Content::current();
    if (!content.hasDocument(name))
        return nullptr;
    Node& node = content.instantiate(name, *backstage_);
    prefabs.emplace(name, &node);
    return &node;
}

void Stage::preloadScene(const std::string& name) {
    Content::current().preload(Content::sceneDocument(name));
}

void Stage::keepAcrossScenes(Node& node) {
    node.outlivesScenes = true;
    if (node.parent() != root_.get())
        node.setParent(*root_);
}

void Stage::frame(float seconds) {
    ++time.frameCount;
    time.unscaledDelta = seconds;
    time.unscaledNow += seconds;
    time.delta = seconds * time.scale;
    time.now += time.delta;

    // The request is cleared before the change begins. A faulty scene that throws is therefore not
    // tried again every frame, and a `loadScene` made during the change is kept for the next
    // frame.
    if (nextScene)
        changeScene(*std::exchange(nextScene, std::nullopt));
    for (const auto& call : queue.take())
        guard(nullptr, call);
    startNewcomers();
    // What is left over carries to the next frame: 0.05 s of game time with nothing owed runs two
    // steps of 0.02 and leaves about 0.01.
    for (physicsDebt += time.delta; physicsDebt >= FrameTime::physicsStep; physicsDebt -= FrameTime::physicsStep)
        step(Component::PhysicsStep, &Component::onPhysicsStep);
    step(Component::FrameStep, &Component::onFrame);
    scheduler.resumeAll();
    step(Component::LateStep, &Component::onLateFrame);
    startNewcomers();
    buryDead();
}

void Stage::setPaused(bool on) {
    if (std::exchange(paused, on) != on)
        callCreated([on](Component& component) { component.onPause(on); });
}

void Stage::quit() {
    callCreated([](Component& component) { component.onQuit(); });
    runHooks(onQuitting);
}

void Stage::sortByRunOrder(std::vector<Component*>& components) {
    const auto order = [](const Component* component) { return component->runOrder(); };
    // The sort is stable, so components of equal run order keep the order they came in.
    if (!std::ranges::is_sorted(components, {}, order))
        std::ranges::stable_sort(components, {}, order);
}

void Stage::noteChange(const Component& component) {
    ++revision;
    hasNewcomers |= !component.started;
}

const std::vector<Component*>& Stage::liveComponents() {
    // Notes the current revision and compares the previous one in a single step. `liveRevision`
    // starts at 0 and `revision` at 1, so the first call gathers.
    if (std::exchange(liveRevision, revision) != revision) {
        live.clear();
        root_->walk(Search::Active, [this](const Node& node) {
            for (const auto& component : node.components())
                if (component->live)
                    live.push_back(component.get());
        });
    }
    return live;
}

const std::vector<Component*>& Stage::steppers() {
    if (std::exchange(steppingRevision, revision) != revision) {
        stepping.clear();
        // Components without steps are listed until they have started, because `startNewcomers`
        // looks for them here.
        for (Component* component : liveComponents())
            if (component->steps || !component->started)
                stepping.push_back(component);
        sortByRunOrder(stepping);
    }
    return stepping;
}

void Stage::step(Component::StepBit bit, void (Component::*callback)()) {
    startNewcomers();
    // An earlier callback may have disabled a component that is still in this list, so `live` is
    // tested again just before each call.
    for (Component* component : steppers())
        if (component->steps & bit && component->live)
            guard(component->owner, [&] { (component->*callback)(); });
}

void Stage::startNewcomers() {
    // An `onStart` may enable further components, which raises the flag again, so the passes
    // repeat until it stays down. `started` is set before the call, so an `onStart` that throws is
    // not run twice.
    while (std::exchange(hasNewcomers, false))
        for (Component* component : steppers())
            if (component->live && !std::exchange(component->started, true))
                guard(component->owner, [&] { component->onStart(); });
}

void Stage::callCreated(const std::function<void(Component&)>& call) {
    auto components = findAll<Component>();
    sortByRunOrder(components);
    for (Component* component : components)
        if (component->created)
            guard(component->owner, [&] { call(*component); });
}

// A copy, for a listener may add or remove listeners as it is called.
void Stage::callEach(std::vector<std::function<void()>> listeners) {  // NOLINT(performance-unnecessary-value-param)
    for (const auto& listener : listeners)
        guard(nullptr, listener);
}

void Stage::runHooks(std::vector<std::function<void()>>& hooks) {
    // The member is emptied before the calls, so each hook runs once, and one added meanwhile
    // waits for the next `runHooks` on that list.
    callEach(std::exchange(hooks, {}));
}

void Stage::changeScene(const std::string& name) {
    runHooks(beforeFirstScene);
    Content& content = Content::current();
    // Built before anything is torn down: if this throws, the old scene is still in place.
    Node& built = content.instantiate(Content::sceneDocument(name), *backstage_);
    // The scene's blueprint, a copy of all that the scene holds, would only wait for its next load.
    content.forgetBlueprint(Content::sceneDocument(name));
    destroyTopNodes(false);
    scene = name;

    // The top nodes move over together, so that the whole scene is created before any of it is enabled.
    std::vector<Component*> arrivals;
    for (auto& top : std::exchange(built.children_, {})) {
        top->parent_ = root_.get();
        top->invalidate();
        top->spreadActiveInTree(top->active, arrivals);
        root_->children_.push_back(std::move(top));
    }
    // Its children have moved to the root by now, so they are not destroyed with it.
    built.destroyNow();
    Node::notify(arrivals);
    callEach(onSceneChanged);
    runHooks(afterFirstScene);
}

void Stage::destroyTopNodes(bool evenKept) {
    std::vector<Node*> leaving;
    for (const auto& top : root_->children())
        if (evenKept || !top->outlivesScenes)
            leaving.push_back(top.get());
    Node::destroyTogether(leaving);
}

void Stage::buryDead() {
    // Destroying things may doom others, so this goes on until both lists stay empty. Each list is
    // swapped out before it is walked, so additions land in a fresh one, and a Ref that reads as
    // null was already destroyed.
    while (!doomedNodes.empty() || !doomedComponents.empty()) {
        for (const auto& component : std::exchange(doomedComponents, {}))
            if (component)
                component->owner->remove(*component);
        for (const auto& node : std::exchange(doomedNodes, {}))
            if (node)
                node->destroyNow();
    }
    scheduler.sweep();
    deadComponents.clear();
    deadNodes.clear();
}

void Stage::reportFault(const Node* culprit, const std::exception& error) {
    // Without a culprit the report is the bare message, with no node path before it.
    const std::string report = culprit ? culprit->path() + ": " + error.what() : error.what();
    Log::error("{}", report);
    if (onFault)
        onFault(report);
}
