/*
 * Keeps the typed text in UTF-8 but edits it as whole code points: an edit decodes `text`, changes
 * the copy at `caretIndex`, and encodes it back only if something changed. The static `focused`
 * tells which field is being edited and so shows a caret. In each late frame the label gets its
 * text first and the caret is placed after, by the label's letters, so a `text` set from outside
 * appears without a call.
 */
#include "engine/widgets/InputField.h"

#include "engine/scene/Stage.h"
#include "engine/widgets/Text.h"
#include "support/Utf8.h"

namespace {

constexpr double blinkSeconds = 1;

bool isPrintable(char32_t character) {
    return character >= U' ' && character != U'\x7F';
}

}  // namespace

void InputField::onCheck(ContentCheck& check) const {
    check.require(label && caret, "an InputField needs its label and its caret");
}

void InputField::focus() {
    if (focused && focused != this)
        focused->endEdit();
    focused = this;
    caretIndex = decodeUtf8(text).size();
    editedAt = stage().time.unscaledNow;
}

void InputField::endEdit() {
    if (focused != this)
        return;
    // Cleared before the callback, so a handler that focuses another field keeps that focus, and a
    // nested endEdit returns at once.
    focused = nullptr;
    onEndEdit();
}

void InputField::onDisable() {
    Selectable::onDisable();
    if (focused == this)
        focused = nullptr;
}

void InputField::onPointerClick(const PointerEvent& event) {
    const bool wasFocused = focused == this;
    focus();
    const float x = label->node().worldToLocal(event.position).x;
    // focus() has put the caret at the end; only a tap on the field already in use walks it back
    // to the nearest gap. With gaps at 0, 10 and 20, a tap at 4 is left of 15 and of 5, so the
    // caret ends at 0.
    while (wasFocused && caretIndex > 0 && x < (label->letterX(caretIndex - 1) + label->letterX(caretIndex)) / 2)
        --caretIndex;
}

void InputField::edit(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::KeyDown && event.key == Key::Enter) {
        endEdit();
        onSubmit();
        return;
    }
    const std::u32string before = decodeUtf8(text);
    std::u32string characters = before;
    // `text` may have been set to something shorter since the last edit, and insert and erase need
    // an index within it.
    caretIndex = std::min(caretIndex, characters.size());
    editCharacters(characters, event);
    editedAt = stage().time.unscaledNow;
    if (characters == before)
        return;
    text = encodeUtf8(characters);
    onChange();
}

void InputField::editCharacters(std::u32string& characters, const InputEvent& event) {
    if (event.kind == InputEvent::Kind::Text) {
        for (const char32_t typed : decodeUtf8(event.text))
            if (isPrintable(typed) && (characterLimit <= 0 || std::ssize(characters) < characterLimit))
                characters.insert(caretIndex++, 1, typed);
        return;
    }
    switch (event.key) {
    case Key::Backspace:
        if (caretIndex > 0)
            characters.erase(--caretIndex, 1);
        break;
    case Key::Delete: characters.erase(caretIndex, 1); break;
    // The comparison counts as 0 or 1, so the unsigned index cannot wrap below 0.
    case Key::Left: caretIndex -= caretIndex > 0; break;
    case Key::Right: caretIndex += caretIndex < characters.size(); break;
    case Key::Home: caretIndex = 0; break;
    case Key::End: caretIndex = characters.size(); break;
    default: break;
    }
}

void InputField::onLateFrame() {
    if (focused == this && !isInteractable())
        focused = nullptr;
    label->richText = false;
    label->text = isSecret ? encodeUtf8(std::u32string(decodeUtf8(text).size(), U'•')) : text;
    setActiveIfSet(placeholder, text.empty());
    const double phase = std::fmod(stage().time.unscaledNow - editedAt, blinkSeconds);
    caret->setActive(focused == this && phase < blinkSeconds / 2);
    placeCaret();
}

void InputField::placeCaret() {
    Node& line = label->node();
    const float along = label->letterX(focused == this ? caretIndex : 0) - line.rect().min.x;
    const float hidden = std::max(0.f, along - line.parent()->rect().width());
    line.setSize({hidden, line.size().y});
    // With a parent 100 wide and the caret 130 along, `hidden` is 30; a centred pivot then moves
    // 15 to the left, which keeps the right edge where it was.
    line.setPosition({hidden * (line.pivot().x - 1), line.position().y});
    caret->setLocalPosition({line.rect().min.x + along, caret->localPosition().y});
}
