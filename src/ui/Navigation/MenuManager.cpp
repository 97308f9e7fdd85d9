#include "ui/Navigation/MenuManager.h"

#include "commerce/Tutorial/TutorialManager.h"
#include "core/Services/Analytics.h"
#include "engine/input/Input.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Interface.h"
#include "support/Log.h"
#include "support/Strings.h"
#include "ui/Inventory/InventoryScreen.h"
#include "ui/Localisation/TextLang.h"
#include "ui/Navigation/BackButton.h"
#include "ui/Navigation/SwapMenu.h"
#include "ui/Navigation/Transition.h"
#include "ui/PopUps/AskManager.h"
#include "ui/PopUps/MsgManager.h"
#include "ui/Sound/ScreenState.h"
#include "world/Castles/Castles.h"
#include "world/Castles/MyCastleManager.h"
#include "world/Maps/Maps.h"

namespace {

enum class Menu { Main, Castle, Shop, Monsters, World, Options };

struct Location {
    Menu menu;
    int tab;
    float scroll;
};

std::optional<Location> parseLocation(std::string_view text) {
    const auto fields = split(text, ',');
    if (fields.size() != 3)
        return std::nullopt;
    const auto menu = parseNumber<int>(fields[0]);
    const auto tab = parseNumber<int>(fields[1]);
    const auto scroll = parseNumber<float>(fields[2]);
    if (!menu || !tab || !scroll)
        return std::nullopt;
    return Location{static_cast<Menu>(*menu), *tab, *scroll};
}

}  // namespace

void MenuManager::onCreate() {
    instance = this;
    // The overlay publishes itself when it is first shown, and hides again.
    transition->show();
    for (Node* screen : {mainMenu.get(), worldMenu.get(), mapMenu.get(), shopMenu.get(), monstersMenu.get(),
                         optionsMenu.get(), playersMenu.get(), myCastleMenu.get(), background.get()})
        screen->hide();
    myCastleMenu->require<MyCastleManager>().StartLoadItems();
    InventoryScreen::SetupInventory();
}

void MenuManager::onStart() {
    // The overlay sets out for the shop and is turned round at once, so that it uncovers the main menu. Unlike any
    // other change of menu this drops no message: one that was asked for as the game started has not been read yet.
    Transition::Play(*shopMenu, false, false);
    back = true;
    Analytics::LogScreen("Shop_Menu");
    Transition::start(*mainMenu);
}

void MenuManager::onFrame() {
    if (Input::current().wasBackPressed() && TutorialManager::isFinish())
        goBack();
}

void MenuManager::goMapMenu(const std::string& mapName) {
    Castles::instance->hideCastle();
    leaveFor(*mapMenu);
    Maps::showMap(mapName);
    Analytics::LogScreen("Map_" + Maps::getMapName());
}

void MenuManager::goPlayersMenu() {
    enter(*playersMenu, "Players_Menu");
    Log::error("LOGIN SUCESS");
}

void MenuManager::goDirect(const std::string& location) {
    const auto place = parseLocation(location);
    if (!place)
        return Log::warning("\"{}\" is no location", location);
    switch (place->menu) {
    case Menu::Main: return goMainMenu();
    case Menu::Castle: return goMyBoatMenu();
    case Menu::Shop: goShopMenu(); return shopSwap->setAt(place->tab, place->scroll);
    case Menu::Monsters: goFishsMenu(); return monsterSwap->setAt(place->tab, place->scroll);
    case Menu::World: return goWorldMenu();
    case Menu::Options: return goOptionsMenu();
    }
}

void MenuManager::go() {
    MsgManager::forceHide();
    AskManager::forceHide();
}

void MenuManager::showBackground() {
    if (Interface::exists())
        Interface::current().letGo(*background);
    background->show();
}

void MenuManager::hideBackground() {
    if (Interface::exists())
        Interface::current().letGo(*background);
    background->hide();
}

void MenuManager::leaveFor(Node& menu) {
    Transition::Play(menu, false, &menu == worldMenu, &menu == mapMenu);
    // What the menu shows, and the picture behind the menus, which is too large to decode in the frame that shows it,
    // are decoded while the clouds close.
    if (Interface::exists()) {
        Interface::current().keepShownReady(menu);
        if (!background->isActive() && ScreenState::showsBackground(menu))
            Interface::current().keepReady(*background);
    }
    go();
    back = &menu != mainMenu;
}

void MenuManager::enter(Node& menu, const std::string& screenEvent) {
    leaveFor(menu);
    Analytics::LogScreen(screenEvent);
}

void MenuManager::goBack() {
    if (BackHide::isBack())
        return BackHide::back();
    if (BackButton::isBack())
        return BackButton::back();
    if (back)
        return;
    AskManager::show(TextLang::get("quit"), [](bool yes) {
        if (yes)
            stage().requestQuit();
    });
}
