/*
 * Asks for a rating and opens the store page on a yes. When the node appears, onEnable passes
 * through askIfDue to ask, while the tester's button calls ask directly and so ignores the stored
 * flag.
 */
#include "ui/Options/ReviewManager.h"

#include "core/App/Globals.h"
#include "core/Persistence/SecurePrefs.h"
#include "core/Possessions/CastleAttrs.h"
#include "online/Account/MultiplayerSocial.h"
#include "platform/Browser.h"
#include "platform/Settings.h"
#include "ui/Localisation/TextLang.h"
#include "ui/PopUps/AskManager.h"

namespace {

constexpr const char* settledKey = "Review";

const std::string& storePage() {
    return Settings::current().text("storePage");
}

}  // namespace

void ReviewManager::onEnable() {
    if (CastleAttrs::countAvailables() > 1)
        askIfDue();
}

void ReviewManager::askIfDue() {
    if (!MultiplayerSocial::isView() && !SecurePrefs::instance->getFlag(settledKey))
        ask(Until::Yes);
}

void ReviewManager::ask(Until settled) {
    if (storePage().empty())
        return;
    AskManager::showRating(TextLang::get("rate"), [settled](bool yes) {
        if (yes)
            Browser::current().open(storePage());
        // After a no, Until::Yes leaves the flag unset and the question returns at a later
        // onEnable, whereas AnyAnswer settles it.
        if (yes || settled == Until::AnyAnswer)
            SecurePrefs::instance->set(settledKey, 1);
    });
}

void Tester::onStart() {
    node().setActive(Globals::instance->hack);
}
