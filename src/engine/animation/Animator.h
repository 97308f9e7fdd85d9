#pragma once

#include "engine/content/Reader.h"

#include <map>
#include <memory>

/// An animator's `states` as written. They are tied to nodes only when first played, so clones share them.
struct AnimationStates {
    std::shared_ptr<const Source> source;
};

void readValue(Reader& reader, const Source& source, AnimationStates& states);

/// Plays one named state at a time; docs/content.md gives their format. It starts in the first state, and starts over
/// whenever its node is shown again. Leaving a state, or hiding the node, puts back what the state had changed;
/// disabling the animator alone freezes it.
class Animator : public Component {
public:
    AnimationStates states;
    /// Numbers that transitions test and that can drive a state's speed. A switch is 0 or 1.
    std::map<std::string, float, std::less<>> parameters;
    /// Game time stands still during a battle, which suits the map and not the interface.
    bool gameTime = false;
    float speed = 1;

    Animator();
    ~Animator() override;

    /// Starts the state, unless it is the one running now. Throws std::logic_error for an unknown one.
    void play(const std::string& state);
    /// Starts the state from its beginning in any case.
    void restart(const std::string& state);

    std::string_view stateName() const;
    bool isIn(std::string_view state) const { return stateName() == state; }
    /// How often the current state has run through: 1 at its end, and growing on.
    float normalizedTime() const;
    bool isFinished() const { return normalizedTime() >= 1; }

    /// Throws std::logic_error for a parameter that content does not declare.
    void set(std::string_view parameter, float value);
    /// Sets a switch until a transition has used it.
    void trigger(std::string_view parameter);

    /// For the `onCheck` of a component that plays states by name.
    void requireStates(ContentCheck& check, std::initializer_list<std::string_view> names) const;
    void onCheck(ContentCheck& check) const override;

private:
    struct State;

    void onEnable() override;
    void onLateFrame() override;
    void onDisable() override;

    const Source& written(std::string_view state) const;
    std::unique_ptr<State> bind(Reader& reader, const Source& source) const;
    void leave();
    void pose();
    void fireEvents(float from, float to);
    void followTransitions();

    std::vector<std::unique_ptr<State>> bound;
    std::vector<std::string> triggers;
    State* current = nullptr;
    float elapsed = 0;
    unsigned entries = 0;  ///< Counts state changes, so that a frame notices one made by an event.
    bool settled = false;  ///< The last pose of a state that does not loop has been written.
};
BOOST_DESCRIBE_STRUCT(Animator, (Component), (states, parameters, gameTime, speed, play, restart))
