/*
 * Resolves what a script points at into a node, its rectangle on the screen, or the reason why a
 * tap would miss it. The constructor parses the words once and keeps no node, so each lookup walks
 * the active tree again and follows changes of the screen. find() takes the matches in walk order
 * and keeps those that a widget or, failing that, a world sprite makes visible. obstacle() and
 * findAnywhere() start from its answer.
 */
#include "app/script/Target.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Interface.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "support/Strings.h"

#include <fmt/core.h>

namespace {

using Widgets = std::vector<Interface::Visible>;

// Climbs from the node to the root and strikes names off from the back. For Hud/Shop and a node
// Hud/Panel/Shop, Shop is struck, Panel passed over and Hud struck; nothing is left, so it
// matches.
bool hasPath(const Node& node, std::string_view path) {
    auto names = split(path, '/');
    if (node.name != names.back())
        return false;
    for (const Node* step = &node; step && !names.empty(); step = step->parent())
        if (step->name == names.back())
            names.pop_back();
    return names.empty();
}

std::optional<Sighting> sight(Node& node, const Widgets& widgets) {
    // The node's own widget comes first in drawing order; a bare container is seen through its first visible part.
    for (const auto& [widget, rect] : widgets)
        if (widget->node().isUnder(node))
            return Sighting{&node, rect};

    // Reached only when no visible widget lies under the node. A sprite counts if the centre of
    // its bounds is on the screen, and the true below makes obstacle() judge the tap by the rule
    // for world objects.
    const Camera* camera = Camera::main();
    for (const SpriteRenderer* sprite : node.findAllBelow<SpriteRenderer>()) {
        if (!camera || !sprite->isLive() || !sprite->sprite)
            continue;
        const Rect rect = camera->toScreen().bounds(sprite->bounds());
        if (Screen::current().rect().contains(rect.centre()))
            return Sighting{&node, rect, true};
    }
    return std::nullopt;
}

}  // namespace

Target::Target(ScriptLine& line) : word(line.word("a path or a text in quotes")) {
    // Quoted text skips this parsing, so a label may contain a comma or a #.
    if (!word.quoted) {
        if (const auto xy = split(word.text, ','); xy.size() == 2)
            point = Vec2(parseNumber<float>(xy[0]).value_or(0), parseNumber<float>(xy[1]).value_or(0));
        if (const std::size_t mark = word.text.find('#'); mark != word.text.npos) {
            // Row#2 gives skipped = 1. A missing or unreadable number, zero and negatives all mean
            // the first match.
            skipped = std::max(parseNumber<int>(word.text.substr(mark + 1)).value_or(1), 1) - 1;
            word.text.resize(mark);
        }
    }
    // The container reads on from the same line, so containers can nest: Buy in Bed in Shop.
    if (line.accept("in"))
        container = std::make_shared<Target>(line);
}

Target Target::named(const std::string& text) {
    ScriptLine line("a target", text);
    return Target(line);
}

std::optional<Sighting> Target::find() const {
    if (point)
        return Sighting{nullptr, {*point, *point}};
    const Widgets widgets = Interface::current().visibleWidgets();
    std::size_t toSkip = skipped;
    // Matches that cannot be seen do not use up the count. With three Rows of which the first is
    // hidden, Row#2 passes over the second and returns the third.
    for (Node* node : matches())
        if (const auto sighting = sight(*node, widgets); sighting && toSkip-- == 0)
            return sighting;
    return std::nullopt;
}

std::optional<std::string> Target::obstacle() const {
    const auto sighting = find();
    if (!sighting)
        return name() + " is not shown";
    const Node* node = sighting->node;
    const Vec2 point = sighting->rect.centre();
    const Node* hit = Interface::current().hitTest(point);
    const Node* control = Interface::current().controlAt(point);
    // A point has no node and is never obstructed. A world object needs a control there that is
    // not a Selectable, as a button would take the tap itself. For a widget the control may be
    // above or below the node, so a label inside a button counts.
    if (!node || (control && (sighting->inWorld ? !control->get<Selectable>()
                                                : node->isUnder(*control) || control->isUnder(*node))))
        return std::nullopt;
    if (hit && !hit->isUnder(*node) && !node->isUnder(*hit))
        return fmt::format("{} is covered by {}", node->path(), hit->path());
    return node->path() + " is disabled, or takes no taps";
}

Node* Target::findAnywhere() const {
    if (const auto sighting = find())
        return sighting->node;
    // Here skipped counts all active matches, visible or not, so the node can differ from the one
    // that find() would number the same.
    const auto all = matches();
    return skipped < all.size() ? all[skipped] : nullptr;
}

std::vector<Node*> Target::matches() const {
    std::vector<Node*> found;
    // A container may be off the screen, but one that is a point has no node, and then nothing
    // matches.
    if (const Node* scope = container ? container->findAnywhere() : &stage().root()) {
        scope->walk(Search::Active, [&](Node& node) {
            if (isMatch(node))
                found.push_back(&node);
        });
    }
    return found;
}

bool Target::isMatch(const Node& node) const {
    if (!word.quoted)
        return hasPath(node, word.text);
    const Text* label = node.get<Text>();
    return label && label->plainText() == word.text;
}

std::string Target::textOf(const Node& node) {
    std::string text;
    for (const Text* label : node.findAllBelow<Text>())
        if (label->isLive() && !label->text.empty())
            text += (text.empty() ? "" : " ") + label->plainText();
    return text;
}

std::string Target::describeScreen() {
    std::string lines;
    for (const auto& [widget, rect] : Interface::current().visibleWidgets()) {
        std::string note;
        if (const auto* label = dynamic_cast<const Text*>(widget))
            note = fmt::format("\"{}\"", label->plainText());
        else if (const auto* control = dynamic_cast<const Selectable*>(widget))
            note = control->isInteractable() ? "control" : "control (disabled)";
        else
            continue;
        lines += fmt::format("{}  {}  {:.0f},{:.0f} {:.0f}x{:.0f}\n", widget->node().path(), note, rect.min.x,
                             rect.min.y, rect.width(), rect.height());
    }
    return lines;
}
