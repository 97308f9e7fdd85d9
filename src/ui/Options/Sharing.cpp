/*
 * A request only raises a flag, which the late-frame step lowers as it saves, so several requests
 * within one frame give one picture.
 */
#include "ui/Options/Sharing.h"

#include "core/App/LogText.h"
#include "engine/render/Renderer.h"
#include "platform/DataFolder.h"

void ScreenShotSystem::onLateFrame() {
    if (!std::exchange(isWanted, false))
        return;
    Renderer::current().saveScreenshot(DataFolder::current().path + "/screenshot.png");
    LogText::print("Saved screenshot.png in the data folder");
}
