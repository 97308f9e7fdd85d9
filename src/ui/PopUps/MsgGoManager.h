#pragma once

#include "engine/scene/Node.h"

class Text;

/// A hint with a button that leads to a place in the menus. It is not queued: it shows at once, over whatever is open.
class MsgGoManager : public Component {
public:
    static inline Ref<MsgGoManager> m;

    Ref<Node> screen;
    Ref<Text> text;

    /// The numbers are those of a location; see `MenuManager::goDirect`.
    static void show(std::string text, int menu, int submenu, float pos);
    void go();
    void hide() { screen->hide(); }

private:
    void onCreate() override { m = this; }

    std::string location;
};
BOOST_DESCRIBE_STRUCT(MsgGoManager, (Component), (screen, text, go, hide))
