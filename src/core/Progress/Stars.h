#pragma once

#include "core/Persistence/SaveLoad.h"
#include "core/Values/CatalogueEntry.h"
#include "engine/animation/Curve.h"

class AudioSource;
class BarView;
class Text;

struct Rank {
    int maxStars = 0;  ///< The experience needed to pass it.
};

/// The player's experience, called stars, and rank. Every part of its display is optional.
class Stars : public SaveLoad {
public:
    static inline Ref<Stars> instance;

    float starCoins = 1;  ///< The gems to spend for one step of experience.
    int factor = 10;      ///< The experience of one such step.
    int topRank = 60;
    Curve levelUpXP;  ///< From a hundredth of a rank to a hundredth of the experience needed to pass it.
    Ref<BarView> bar;
    Ref<Text> text;
    Ref<Text> numberText;
    Ref<Node> earnAnim;
    Ref<Node> view;
    Ref<AudioSource> sound;

    std::vector<Rank> ranks;  ///< By rank, from the unused 0 to `topRank`.
    int rank = 1;
    int stars = 0;  ///< Within the current rank.

    /// `name` is where it came from. One gain may pass several ranks, and shows one pop-up.
    void addStars(int n, const std::string& name, bool showInNotice);
    /// The experience for spending that much.
    int getStars(MoneyType moneyType, int value) const;
    /// Of the current rank, from 0 to 1.
    float getPercent() const { return static_cast<float>(stars) / getRank().maxStars; }
    const Rank& getRank() const { return getRank(rank); }
    const Rank& getRank(int number) const { return ranks.at(number); }
    bool isTopRank() const { return rank >= topRank; }

    void show();
    void hide();
    /// A tap on the counter, which explains it.
    void hint();

    void onCheck(ContentCheck& check) const override;

private:
    void onRead() override;
    void onCreate() override;
    void onFrame() override;
    void onSave(SecurePrefs& prefs) override;
    void onLoad(SecurePrefs& prefs) override;

    void celebrate(int oldRank, int oldStars);

    bool dirt = true;  ///< The display is out of date.
};
BOOST_DESCRIBE_STRUCT(Stars, (SaveLoad),
                      (starCoins, factor, topRank, levelUpXP, bar, text, numberText, earnAnim, view, sound, show, hide,
                       hint))
