#pragma once

#include "engine/scene/Node.h"

/// The options' buttons for the cloud save.
class OptionScreen : public Component {
public:
    static void Save();
    static void Load();
    static void Login();
};
BOOST_DESCRIBE_STRUCT(OptionScreen, (Component), (Save, Load, Login))

/// Ties the Toggle on its node to the music setting.
class MusicToogle : public Component {
    void onStart() override;
    void onFrame() override;
};
BOOST_DESCRIBE_STRUCT(MusicToogle, (Component), ())

/// Writes the game's version into the label on its node.
class VersionCheck : public Component {
    void onStart() override;
};
BOOST_DESCRIBE_STRUCT(VersionCheck, (Component), ())

/// Explains the game.
class HelpScreen : public Component {
public:
    static inline Ref<HelpScreen> instace;

    Ref<Node> screen;

    void show() { screen->show(); }
    void hide() { screen->hide(); }

private:
    void onCreate() override { instace = this; }
};
BOOST_DESCRIBE_STRUCT(HelpScreen, (Component), (screen, show, hide))

/// A button that opens a web page. Without an address it is hidden.
class CrossAppButton : public Component {
public:
    std::string link;
    std::string link_iOS;  ///< The other platform's address.

    void press() const;

private:
    void onStart() override { node().setActive(!link.empty()); }
};
BOOST_DESCRIBE_STRUCT(CrossAppButton, (Component), (link, link_iOS, press))

/// A button for something that is not there yet.
class ComingSoon : public Component {
public:
    static void press();
};
BOOST_DESCRIBE_STRUCT(ComingSoon, (Component), (press))
