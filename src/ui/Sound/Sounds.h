#pragma once

#include "engine/scene/Component.h"

class AudioSource;

/// The interface's three sounds, and the player's music setting. While it exists every control clicks when pressed.
class Sounds : public Component {
public:
    static inline Ref<Sounds> s;

    Ref<AudioSource> Button;
    Ref<AudioSource> BuySellSucess;
    Ref<AudioSource> BuySellFailed;

    static void PlayButton();
    static void PlayBuySellSucess();
    static void PlayBuySellFailed();

    static void setMusic(bool on);
    static bool getMusic() { return s->isMusic; }

private:
    /// The setting is read before any switch that shows it starts.
    int runOrder() const override { return -100; }
    void onCreate() override;
    void onStart() override;
    void applyMusic(bool on);

    bool isMusic = true;
};
BOOST_DESCRIBE_STRUCT(Sounds, (Component),
                      (Button, BuySellSucess, BuySellFailed, PlayButton, PlayBuySellSucess, PlayBuySellFailed))
