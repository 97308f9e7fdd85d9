#pragma once

#include "engine/scene/Node.h"

class Text;

/// The player's name at the top of the screen. It shows when the open menu wants it and there is a name.
class NickNameManager : public Component {
public:
    static inline Ref<NickNameManager> instance;

    Ref<Text> name;
    Ref<Node> view;

    void set(std::string text);
    const std::string& get() const;
    void show() { active = true; }
    void hide() { active = false; }

private:
    int runOrder() const override { return -100; }
    void onCreate() override { instance = this; }
    void onEnable() override { onFrame(); }
    void onFrame() override { view->setActive(active && !get().empty()); }

    bool active = false;
};
BOOST_DESCRIBE_STRUCT(NickNameManager, (Component), (name, view))
