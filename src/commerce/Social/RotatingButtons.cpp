/*
 * Shows buttons one at a time, with a pause between turns. begin() loads which are done and picks
 * the first; from then on onFrame() shows the current one after the pause and ends its turn when
 * its time is up.
 */
#include "commerce/Social/RotatingButtons.h"

#include "commerce/Tutorial/TutorialManager.h"
#include "engine/content/Reader.h"
#include "engine/scene/Stage.h"
#include "online/Account/MultiplayerSocial.h"
#include "platform/Settings.h"

#include <algorithm>

bool RotatingButtons::isShow() const {
    return std::ranges::any_of(buttons, [](const Node* button) { return button->isActive(); });
}

void RotatingButtons::onCheck(ContentCheck& check) const {
    check.require(linkSettings.size() == buttons.size(), "each button needs the setting of its address");
}

const std::string& RotatingButtons::link(int i) const {
    return Settings::current().text(linkSettings.at(i));
}

void RotatingButtons::begin() {
    // Appends, so it must run once only, and before chooseNext(), which looks into `done`.
    for (int i = 0; i < count(); ++i)
        done.push_back(SecurePrefs::instance->getFlag(keyOf(i)));
    chooseNext();
}

void RotatingButtons::retire(int i) {
    done.at(i) = true;
    SecurePrefs::instance->set(keyOf(i), 1);
}

void RotatingButtons::endTurn() {
    hiddenAt = stage().time.unscaledNow;
    buttons.at(actual)->hide();
    chooseNext();
}

void RotatingButtons::chooseNext() {
    // With three buttons and `actual` at 1 it tries 2, 0 and then 1 again, so a lone open button
    // follows itself. If none is open, `actual` stays and onFrame() hides everything.
    for (int step = 1; step <= count(); ++step) {
        const int next = (actual + step) % count();
        if (isOpen(next)) {
            actual = next;
            return;
        }
    }
}

void RotatingButtons::onFrame() {
    const double now = stage().time.unscaledNow;
    const bool isAllowed = TutorialManager::isFinish() && !MultiplayerSocial::isView() && mayShow();
    for (int i = 0; i < count(); ++i) {
        Node& button = *buttons[i];
        // Being hidden here does not end the turn or restart the pause, so the button may return
        // as soon as it is allowed again.
        if (i != actual || !isAllowed || !isOpen(i)) {
            button.hide();
        } else if (!button.isActive() && now - hiddenAt > interval * 60) {
            button.show();
            shownAt = now;
        } else if (button.isActive() && now - shownAt > showDuration) {
            endTurn();
        }
    }
}
