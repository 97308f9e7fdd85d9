/*
 * Runs a player search and builds one row for each result by cloning a template. The search text
 * is stored at each search, and the next start repeats it by name.
 */
#include "ui/Players/PlayersFindScreen.h"

#include "core/Persistence/SecurePrefs.h"
#include "engine/scene/Node.h"
#include "engine/widgets/InputField.h"
#include "online/Account/MultiplayerSocial.h"
#include "ui/Players/DataCloudItem.h"

namespace {

constexpr const char* lastSearchKey = "PlayersInput";

}  // namespace

void PlayersFindScreen::onStart() {
    inputText->text = SecurePrefs::instance->getString(lastSearchKey);
    find(MultiplayerSocial::searchByName);
}

void PlayersFindScreen::find(int mode) {
    SecurePrefs::instance->set(lastSearchKey, inputText->text);
    MultiplayerSocial::SearchPlayer(inputText->text, mode, [this](const MultiplayerSocial::Found& found) {
        // Old rows go only once the answer is here, so the previous list stays visible during the
        // search.
        for (Node* row : contentArea->childList())
            row->destroyNow();
        // A failed search and one without matches look the same.
        emptyView->setActive(!found || found->empty());
        for (int i = 0; found && i < std::ssize(*found); ++i) {
            Node& row = itemBase->node().clone(*contentArea);
            row.name = (*found)[i].name;
            row.require<DataCloudItem>().build((*found)[i], i);
            row.show();
        }
    });
}
