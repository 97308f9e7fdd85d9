/*
 * Keeps the latest lines in a single text, whose panel a print opens and a timer closes.
 */
#include "core/App/LogText.h"

#include "engine/scene/Stage.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"

void LogText::print(const std::string& str) {
    if (instance)
        instance->append(str);
}

void LogText::print(const std::string& str, Color color) {
    print("<color=#" + color.toHex() + ">" + str + "</color>");
}

void LogText::append(const std::string& line) {
    std::string& lines = text->text;
    lines += '\n' + line;
    // Cuts whole lines from the top. With maxLines at 10, a count of ten drops the oldest and
    // leaves nine. The floor of 2 keeps the newest line even when maxLines is smaller.
    for (auto count = std::ranges::count(lines, '\n') + 1; count >= std::max(maxLines, 2); --count)
        lines.erase(0, lines.find('\n') + 1);
    t = 0;
    if (active)
        view->show();
    if (scroll)
        scroll->setVerticalPosition(0);
}

void LogText::onCreate() {
    instance = this;
    view->hide();
    text->text.clear();
}

void LogText::onFrame() {
    t += stage().time.delta;
    if (t > duration)
        view->hide();
}
