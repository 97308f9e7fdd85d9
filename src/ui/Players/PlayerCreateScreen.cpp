/*
 * Checks the typed nickname and either shows the first complaint, leaving the form open for
 * another try, or hides the form and asks for the player to be created. Cancelling is handed
 * straight to the account code.
 */
#include "ui/Players/PlayerCreateScreen.h"

#include "engine/scene/Node.h"
#include "engine/widgets/InputField.h"
#include "online/Account/MultiplayerSocial.h"
#include "support/Utf8.h"
#include "support/wire/Protocol.h"
#include "ui/Localisation/TextLang.h"
#include "ui/PopUps/MsgManager.h"

namespace {

constexpr std::size_t shortestName = 4, longestName = 19;

/// A text key, or null for a name that the player may have.
const char* complaintAbout(const std::string& name) {
    // Counts characters, not bytes: "João" has 4 and passes, though it takes 5 bytes in UTF-8.
    const std::size_t length = decodeUtf8(name).size();
    if (length < shortestName)
        return "short_name";
    if (length > longestName)
        return "long_name";
    if (!Wire::isValidName(name))
        return "invalid_name";
    // The search for a taken name comes last, so it sees only names that passed the other checks.
    return MultiplayerSocial::hasNickName(name) ? "exists_name" : nullptr;
}

}  // namespace

void PlayerCreateScreen::confirm() {
    if (const char* complaint = complaintAbout(nickInput->text))
        return MsgManager::show(TextLang::get(complaint), {}, true);
    node().hide();
    MultiplayerSocial::instance->createPlayer(nickInput->text);
}

void PlayerCreateScreen::cancel() {
    MultiplayerSocial::instance->cancelCreate();
}

void PlayerCreateScreen::onEnable() {
    nickInput->focus();
}
