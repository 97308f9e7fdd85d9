/*
 * Builds the content's node documents one after another on a single stage that never runs a frame,
 * and collects what is wrong in one ErrorList for printing. `check` does the work for one
 * document: it instantiates it, lets each component judge itself and then compares the places of
 * sounds and controls. Scenes come first, then object templates, then documents that are still
 * unread, so the order of the loops in `run` matters.
 */
#include "app/CheckContent.h"

#include "app/types/Types.h"
#include "engine/content/Content.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Selectable.h"
#include "platform/Localisation.h"
#include "services/notifications/LocalNotificationsSettings.h"
#include "ui/Behaviours/SoundBehaviours.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

class Checker {
public:
    Checker() { addAllTypes(content.types); }

    const std::vector<std::string>& run() {
        // Loaded only for the errors that this may add; the result is dropped.
        content.document("settings", errors);
        Orrindale::LocalNotifications::LocalNotificationsSettings::load(errors);
        // The main scene goes last and stays, because templates may refer to it.
        const std::string mainScene = Content::sceneDocument("Game");
        for (const std::string& scene : content.index.names(ResourceKind::Document, "scenes/"))
            if (scene != mainScene)
                check(scene, stage.root()).destroyNow();
        check(mainScene, stage.root());
        for (const std::string& object : content.index.names(ResourceKind::Document, "Objects/"))
            check(object, stage.backstage());
        for (const std::string& name : content.unreadDocuments())
            checkIfNode(name);
        return errors.lines();
    }

private:
    Node& check(const std::string& name, Node& parent) {
        Node& built = content.instantiate(name, stage.backstage(), errors);
        // Hidden before it moves from backstage to its parent, so it does not join the scene
        // visible.
        built.hide();
        built.setParent(parent);
        for (const Component* component : built.findAllBelow<Component>(Search::All)) {
            ContentCheck check(errors, component->node());
            try {
                component->onCheck(check);
            } catch (const std::exception& error) {
                // A check that throws becomes one more complaint, and the remaining components
                // still get their turn.
                check.require(false, error.what());
            }
        }
        // Whatever takes a tap makes a sound, even a control that goes away at its click: the sound comes first.
        for (const Selectable* control : built.findAllBelow<Selectable>(Search::All)) {
            const auto& components = control->node().components();
            const auto sound = std::ranges::find_if(
                components, [](const auto& each) { return dynamic_cast<const ButtonSound*>(each.get()) != nullptr; });
            // Both searches give places in the same component list: a sound at 1 before a control
            // at 2 passes. Without a ButtonSound the first search gives the end, which lies after
            // the control, so a missing sound fails too.
            const auto self = std::ranges::find_if(components, [&](const auto& each) { return each.get() == control; });
            ContentCheck(errors, control->node())
                .require(sound < self, "a control needs a ButtonSound before it, or its tap may be silent");
        }
        return built;
    }

    /// Plain data can be judged only by whoever includes it, and nobody does.
    void checkIfNode(const std::string& name) {
        const Source* document = content.document(name, errors);
        if (document->find("children") || document->find("params") || document->find("use") || document->find("name"))
            check(name, stage.backstage());
    }

    // The order counts: `localisation` is built from `content` and `errors`, so both must stand
    // above it.
    ErrorList errors;
    Content content{ResourceIndex::ofThisBuild()};
    Localisation localisation{content, "en", errors};
    Stage stage{0};
};

}  // namespace

bool checkContent() {
    Checker checker;
    const auto& errors = checker.run();
    for (const std::string& error : errors)
        fmt::print(stderr, "{}\n", error);
    if (errors.empty())
        fmt::print("The content is sound.\n");
    return errors.empty();
}
