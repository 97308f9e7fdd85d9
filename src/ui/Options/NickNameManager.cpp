/*
 * The label itself stores the name, so get returns what was set.
 */
#include "ui/Options/NickNameManager.h"

#include "engine/widgets/Text.h"

void NickNameManager::set(std::string text) {
    name->text = std::move(text);
}

const std::string& NickNameManager::get() const {
    return name->text;
}
