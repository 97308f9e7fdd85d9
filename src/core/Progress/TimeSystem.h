#pragma once

#include "core/Persistence/SaveLoad.h"

/// The in-game 24-hour clock. It runs on game time, so it stands still during a battle.
class TimeSystem : public SaveLoad {
public:
    static inline Ref<TimeSystem> t;

    float speed = 0.05f;  ///< Game hours per second.

    /// 19:00 and 5:00 themselves count as day.
    static bool isNight() { return t->time > 19 || t->time < 5; }
    static float getTime() { return t->time; }
    /// The part of the day that has passed, from 0 to 1.
    static float getTimeFactor() { return t->time / hoursPerDay; }
    /// Midnights since the scene began.
    static int getDay() { return t->day; }
    static void setToDay() { t->time = morning; }
    static void setToNight() { t->time = evening; }
    /// Not padded: 605 gives "10:5".
    static std::string getFormatedTime(int seconds);

private:
    static constexpr float hoursPerDay = 24, morning = 6, evening = 20;

    void onCreate() override { t = this; }
    void onPhysicsStep() override;
    void onFrame() override;
    void onSave(SecurePrefs& prefs) override { prefs.set("time", time); }
    void onLoad(SecurePrefs& prefs) override { time = prefs.getFloat("time", time, 0, hoursPerDay); }

    float time = morning;
    float night = 0;  ///< Fades between 0 by day and 1 by night.
    int day = 0;
};
BOOST_DESCRIBE_STRUCT(TimeSystem, (SaveLoad), (speed))
