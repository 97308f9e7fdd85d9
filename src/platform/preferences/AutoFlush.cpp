/*
 * Limits the light flushes to one in 0.9 seconds of unscaled time, while a pause or quit makes a
 * full flush at once.
 */
#include "platform/preferences/AutoFlush.h"

#include "engine/scene/Stage.h"
#include "platform/preferences/Preferences.h"

void AutoFlush::install() {
    stage().addKept<AutoFlush>("AutoFlush");
}

void AutoFlush::onLateFrame() {
    constexpr double interval = 0.9;  // Leaves room for the frame that notices.
    if (stage().time.unscaledNow - lastFlush < interval)
        return;
    // Set before the flush, so one that fails also waits out the interval.
    lastFlush = stage().time.unscaledNow;
    Preferences::current().flushLightly();
}

void AutoFlush::onPause(bool /*paused*/) {
    Preferences::current().flush();
}

void AutoFlush::onQuit() {
    Preferences::current().flush();
}
