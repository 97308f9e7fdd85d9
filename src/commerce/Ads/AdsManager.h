#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Lasting.h"
#include "platform/ads/AdService.h"

#include <map>
#include <mutex>

class Button;

/// Where one type of ad stands.
struct AdInfo {
    std::function<void(bool watched)> action;  ///< The answer that is owed.
    double reloadTime = 0;                     ///< Unscaled; 0 when no reload is due.
    bool visible = true;
    int rewardCloseFrames = 0;  ///< Counts from 1 after a video has closed, while its reward may still arrive.
    bool isOpen = false;
    bool outlivesOpenAd = false;  ///< `action` was asked for during an earlier ad, whose close does not answer it.
};

/// One event of the service, waiting for the main thread.
struct AdCallbackInfo {
    AdType type;
    AdEvent name;
};

/// The game's one way to ads. It decides whether one may show, silences the game while it plays, and answers on the
/// main thread. Nothing shows during a visit, where a reward would be paid into the other player's values.
class AdsManager : public Component, private AdService::Listener {
public:
    using Answer = std::function<void(bool watched)>;

    static inline Ref<AdsManager> instance;
    static constexpr int RETRY_DELAY = 10;  ///< Seconds from an interstitial's close or failure to the next load.

    /// A rewarded video is for everyone. It is answered once, unless it fails to show or a later request takes its
    /// place. An interstitial is answered only when it is refused outright.
    static void Show(AdType type, Answer answer = {});
    /// False during the tutorial, and for a player who has had the ads removed.
    static bool canShowAd(AdType type);
    static bool adLoaded(AdType type);
    static void setVisible(AdType type, bool visible);

    /// Safe from any thread.
    void addCallback(AdType type, AdEvent name);
    void reload(AdType type);
    /// Counts one more interstitial, and now and then offers to remove them.
    void InterestialCount();
    void MuteVolume();
    void ResetVolume();

private:
    static inline Lasting<std::map<AdType, AdInfo>> hash;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onDestroy() override;
    void onPause(bool paused) override { AdService::current().setPaused(paused); }
    void onAdEvent(AdType type, AdEvent event, const std::string& detail) override;
    void onImpression(const AdImpression& impression) override;

    std::vector<AdCallbackInfo> takeCallbacks();
    void handle(AdCallbackInfo event);
    void handleClose(AdType type);
    void answer(AdInfo& ad, bool watched);

    std::mutex callbacksLock;
    std::vector<AdCallbackInfo> callbacks;
    std::optional<float> _previousAudioVolume;  ///< Set while muted.
};
BOOST_DESCRIBE_STRUCT(AdsManager, (Component), ())

/// Keeps a button interactable only while a rewarded video is ready.
class CanWatch : public Component {
public:
    Ref<Button> btn;  ///< That of its own node, unless set.

private:
    void onStart() override;
    void onFrame() override;
};
BOOST_DESCRIBE_STRUCT(CanWatch, (Component), (btn))
