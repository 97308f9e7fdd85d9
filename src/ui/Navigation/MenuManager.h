#pragma once

#include "engine/scene/Node.h"

class SwapMenu;

/// The way from one menu to another, and the back key. Every change of menu goes through the Transition, and drops the
/// message or question that is showing.
class MenuManager : public Component {
public:
    static inline Ref<MenuManager> instance;

    Ref<Node> transition;
    Ref<Node> mainScreen;  ///< The counters along the top.
    Ref<Node> background;
    Ref<Node> hudButtons;
    Ref<Node> mainMenu;
    Ref<Node> worldMenu;
    Ref<Node> myCastleMenu;
    Ref<Node> mapMenu;
    Ref<Node> shopMenu;
    Ref<Node> monstersMenu;
    Ref<Node> optionsMenu;
    Ref<Node> playersMenu;
    Ref<SwapMenu> shopSwap;
    Ref<SwapMenu> monsterSwap;

    void goMainMenu() { enter(*mainMenu, "Main_Menu"); }
    void goWorldMenu() { enter(*worldMenu, "World_Map"); }
    /// The player's castle.
    void goMyBoatMenu() { enter(*myCastleMenu, "My_Boat"); }
    void goMapMenu(const std::string& mapName);
    /// The monsters menu.
    void goFishsMenu() { enter(*monstersMenu, "Fish_Menu"); }
    void goShopMenu() { enter(*shopMenu, "Shop_Menu"); }
    void goOptionsMenu() { enter(*optionsMenu, "Options_Menu"); }
    void goPlayersMenu();
    /// A location is "menu,tab,scroll". The menus are 0 main, 1 castle, 2 shop, 3 monsters, 4 world and 5 options;
    /// scroll runs from 1 at the top to 0. Anything else leads nowhere.
    void goDirect(const std::string& location);
    /// Only drops the message or question that is showing.
    void go();

    void showMainScreen() { mainScreen->show(); }
    void hideMainScreen() { mainScreen->hide(); }
    void showBackground();
    void hideBackground();
    void showHudButtons() { hudButtons->show(); }
    void hideHudButtons() { hudButtons->hide(); }

private:
    /// After all else, since the menus that it shows call on everything, and read what was loaded.
    int runOrder() const override { return 100; }
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    void leaveFor(Node& menu);
    void enter(Node& menu, const std::string& screenEvent);
    void goBack();

    bool back = false;  ///< Whether there is a menu to go back to; the back key offers to quit only when there is none.
};
BOOST_DESCRIBE_STRUCT(MenuManager, (Component),
                      (transition, mainScreen, background, hudButtons, mainMenu, worldMenu, myCastleMenu, mapMenu,
                       shopMenu, monstersMenu, optionsMenu, playersMenu, shopSwap, monsterSwap, goMainMenu, goWorldMenu,
                       goMyBoatMenu, goMapMenu, goFishsMenu, goShopMenu, goOptionsMenu, goPlayersMenu, goDirect, go))

/// The picture behind the menus that do not show the world.
class BackgroundManager : public Component {
public:
    static inline Ref<BackgroundManager> instance;

    void show() { node().show(); }
    void hide() { node().hide(); }

private:
    void onCreate() override { instance = this; }
};
BOOST_DESCRIBE_STRUCT(BackgroundManager, (Component), (show, hide))

/// Marks the main menu.
class MainMenuManager : public Component {};
BOOST_DESCRIBE_STRUCT(MainMenuManager, (Component), ())
