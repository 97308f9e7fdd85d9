#pragma once

#include "engine/content/Action.h"
#include "engine/widgets/Selectable.h"

class Text;

/// One line of text that the player types after tapping it. Enter, or a tap elsewhere, ends the editing.
class InputField : public Selectable {
public:
    /// The field that has the keyboard.
    static inline Ref<InputField> focused;

    std::string text;
    int characterLimit = 0;  ///< 0 for none.
    bool isSecret = false;   ///< Shows dots for the characters.
    Ref<Text> label;         ///< Fills its parent, and grows out to the left to keep the caret in sight.
    Ref<Node> placeholder;   ///< Shown while the text is empty.
    Ref<Node> caret;         ///< A child of the label.
    Action onChange;         ///< After each edit by the player. Setting `text` calls nothing.
    Action onSubmit;         ///< On Enter.
    Action onEndEdit;        ///< On Enter or a tap elsewhere.

    void focus();
    void endEdit();
    /// Takes typed text or an editing key.
    void edit(const InputEvent& event);

    void onCheck(ContentCheck& check) const override;

private:
    void onLateFrame() override;
    void onDisable() override;
    void onPointerClick(const PointerEvent& event) override;
    void editCharacters(std::u32string& characters, const InputEvent& event);
    void placeCaret();

    std::size_t caretIndex = 0;
    double editedAt = 0;  ///< The caret blinks from then on.
};
BOOST_DESCRIBE_STRUCT(InputField, (Selectable),
                      (text, characterLimit, isSecret, label, placeholder, caret, onChange, onSubmit, onEndEdit, focus))
