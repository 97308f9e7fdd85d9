#pragma once

#include "engine/scene/Node.h"

/// Base of the offers whose buttons take turns: none for `interval`, then one for `showDuration`, then none again.
/// Each button leads to a web page; one whose address is empty never shows.
class RotatingButtons : public Component {
public:
    std::vector<Ref<Node>> buttons;
    std::vector<std::string> linkSettings;  ///< For each button, the setting that holds its address.
    float interval = 0;                     ///< Minutes.
    float showDuration = 0;                 ///< Seconds.

    /// Whether any of the buttons is on.
    bool isShow() const;

    void onCheck(ContentCheck& check) const override;

protected:
    int count() const { return static_cast<int>(buttons.size()); }
    const std::string& link(int i) const;
    /// It has an address, and has not been taken up.
    bool isOpen(int i) const { return !link(i).empty() && !done.at(i); }

    /// Reads which are `done`, and chooses the one after `actual`.
    void begin();
    /// Marks it done, in the save too.
    void retire(int i);
    /// Hides the current button, begins the pause and chooses the next.
    void endTurn();
    void chooseNext();

    int actual = 0;
    std::vector<bool> done;

private:
    virtual std::string keyOf(int i) const = 0;
    virtual bool mayShow() const { return true; }

    void onFrame() override;

    double hiddenAt = 0;  ///< Unscaled time; likewise the next.
    double shownAt = 0;
};
BOOST_DESCRIBE_STRUCT(RotatingButtons, (Component), (buttons, linkSettings, interval, showDuration))
