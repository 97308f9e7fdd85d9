/*
 * Connects the options' widgets to what lies behind them: the cloud save, the music setting, the
 * browser and the message box.
 */
#include "ui/Options/OptionScreen.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "online/GameServices/SocialController.h"
#include "platform/Browser.h"
#include "support/Version.h"
#include "ui/Localisation/TextLang.h"
#include "ui/PopUps/MsgManager.h"
#include "ui/Sound/Sounds.h"

void OptionScreen::Save() {
    SocialController::saveToCloud();
}

void OptionScreen::Load() {
    SocialController::loadFromCloud();
}

void OptionScreen::Login() {
    SocialController::LoadSocial();
}

void MusicToogle::onStart() {
    // The toggle must take over the setting before onFrame compares the two, or its initial state
    // would overwrite it.
    node().require<Toggle>().isOn = Sounds::getMusic();
}

void MusicToogle::onFrame() {
    const bool isOn = node().require<Toggle>().isOn;
    // Comparing first keeps the setter from being called every frame.
    if (isOn != Sounds::getMusic())
        Sounds::setMusic(isOn);
}

void VersionCheck::onStart() {
    node().require<Text>().text = "v " + std::string(gameVersion());
}

void CrossAppButton::press() const {
    Browser::current().open(link);
}

void ComingSoon::press() {
    MsgManager::show(TextLang::get("coming_soon"), {}, true);
}
