#pragma once

#include "engine/scene/Component.h"
#include "support/Color.h"

class ScrollView;
class Text;

/// The developers' log on the screen. Printing does nothing in a scene without one.
class LogText : public Component {
public:
    static inline Ref<LogText> instance;

    Ref<Node> view;
    Ref<Text> text;
    int maxLines = 10;    ///< One fewer are kept.
    float duration = 10;  ///< Seconds from the last print until the panel hides.
    bool active = true;   ///< A print shows the panel.
    Ref<ScrollView> scroll;

    static void print(const std::string& str);
    static void print(const std::string& str, Color color);
    static void printError(const std::string& str) { print(str, {1, 0, 0, 1}); }
    static void printWarning(const std::string& str) { print(str, {1, 0.92156863f, 0.015686275f, 1}); }

private:
    void onCreate() override;
    void onFrame() override;

    void append(const std::string& line);

    float t = 0;  ///< Seconds since the last print.
};
BOOST_DESCRIBE_STRUCT(LogText, (Component), (view, text, maxLines, duration, active, scroll))
