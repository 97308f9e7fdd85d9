/*
 * Reads a condition from a script line once and returns a closure that can be asked again on later
 * frames. The words are taken in order, so what follows the condition stays on the line for the
 * caller. Each call looks up the target or the saved value afresh. Tests of what a node says or
 * allows pass through ofShown, which complains by itself when there is no node to test.
 */
#include "app/script/Condition.h"

#include "app/script/Target.h"
#include "core/Persistence/SecurePrefs.h"
#include "engine/widgets/Selectable.h"
#include "platform/preferences/Preferences.h"
#include "support/Strings.h"

#include <fmt/core.h>

namespace {

using Complaint = std::optional<std::string>;
using TextTest = std::function<bool(const std::string&)>;

// Callers build the complaint before this is called, so its text is formatted even when the test
// holds.
Complaint unless(bool holds, std::string complaint) {
    return holds ? Complaint() : complaint;
}

TextTest readValueTest(ScriptLine& line) {
    const bool above = line.accept("above");
    if (!above && !line.accept("below"))
        return [wanted = line.word("a value").text](const std::string& value) { return value == wanted; };
    // Both bounds are strict: for "above 2000", a saved 2000 fails and 2001 holds. A value that is
    // no number fails either way.
    return [above, limit = line.number("a number")](const std::string& value) {
        const auto number = parseNumber<double>(value);
        return number && (above ? *number > limit : *number < limit);
    };
}

Condition readSaved(ScriptLine& line) {
    const bool plain = line.accept("plain");
    const std::string key = line.word("a key").text;
    return [plain, key, test = readValueTest(line)] {
        const std::string value =
            plain ? Preferences::current().getString(key) : SecurePrefs::readStored(key).value_or("");
        return unless(test(value), fmt::format("{} is saved as \"{}\"", key, value));
    };
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the analyser loses a std::function held in a lambda's capture

/// A test of a target's node, which must be visible for a start.
Condition ofShown(const Target& target, const std::function<Complaint(const Node&)>& test) {
    return [target, test]() -> Complaint {
        const auto sighting = target.find();
        return sighting && sighting->node ? test(*sighting->node) : target.name() + " is not shown";
    };
}

Condition ofText(const Target& target, const TextTest& test) {
    return ofShown(target, [test](const Node& node) {
        const std::string text = Target::textOf(node);
        return unless(test(text), fmt::format("{} says \"{}\"", node.path(), text));
    });
}

Condition ofControl(const Target& target, bool wanted) {
    return ofShown(target, [wanted](const Node& node) {
        // A node under no control fails for both wanted values, so "disabled" is not merely the
        // opposite of "enabled".
        const auto* control = node.findAbove<Selectable>();
        return unless(control && control->isInteractable() == wanted,
                      fmt::format("{} is not {} control", node.path(), wanted ? "an enabled" : "a disabled"));
    });
}

}  // namespace

Condition readCondition(ScriptLine& line) {
    if (line.accept("saved"))
        return readSaved(line);
    const Target target(line);
    // A sighting is enough to count as shown here, even one without a node.
    if (line.accept("hidden"))
        return [target] { return unless(!target.find(), target.name() + " is shown"); };
    if (line.accept("text"))
        return ofText(target, readValueTest(line));
    if (line.accept("contains"))
        return ofText(target,
                      [part = line.word("a text").text](const auto& text) { return text.find(part) != text.npos; });
    if (const bool enabled = line.accept("enabled"); enabled || line.accept("disabled"))
        return ofControl(target, enabled);
    // The keyword may be left out; a different word stays unread, such as the "within" of a wait.
    line.accept("shown");
    return ofShown(target, [](const Node&) { return Complaint(); });
}
