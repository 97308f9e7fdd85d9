#pragma once

#include "commerce/Merchant/VideoLadder.h"

class Toggle;

/// The three-video ladder of the main menu. Each rung keeps the reward that it first chose.
class TreeVideosManager : public VideoLadder {
public:
    static inline Ref<TreeVideosManager> instance;

    TreeVideosManager() : VideoLadder("treevideos") {}

private:
    void onCreate() override { instance = this; }
};
BOOST_DESCRIBE_STRUCT(TreeVideosManager, (VideoLadder), ())

/// Each child of its `view` has a reward chip.
class TreeVideosScreen : public VideoLadderScreen {
public:
    static inline Ref<TreeVideosScreen> instance;

    std::vector<Ref<Toggle>> togles;  ///< On for every rung that has been paid.

    void GoToPremiumShop();

private:
    void onCreate() override { instance = this; }
    void onFrame() override;
    VideoLadder& ladder() const override { return *TreeVideosManager::instance; }
    void buildRungs() override;
};
BOOST_DESCRIBE_STRUCT(TreeVideosScreen, (VideoLadderScreen), (togles, GoToPremiumShop))
