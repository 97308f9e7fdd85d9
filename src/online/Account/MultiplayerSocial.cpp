#include "online/Account/MultiplayerSocial.h"

void MultiplayerSocial::uploadData(std::string_view key, DataHash::Value value) {
    userData.set(key, std::move(value));
    dataDirt = true;
}

void MultiplayerSocial::onFrame() {
    if (user)
        updateInvasions();
}
