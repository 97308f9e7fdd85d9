#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Lasting.h"

#include <map>
#include <string>
#include <vector>

/// One of a named group of buttons, of which only the one last selected shows its border.
class SelectButton : public Component {
public:
    std::string groupName;
    Ref<Node> borderImage;

    void select();

private:
    void onCreate() override { (*hash)[groupName].emplace_back(this); }
    void onDestroy() override;

    static inline Lasting<std::map<std::string, std::vector<Ref<SelectButton>>>> hash;
};
BOOST_DESCRIBE_STRUCT(SelectButton, (Component), (groupName, borderImage, select))
