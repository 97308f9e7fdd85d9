#pragma once

#include "commerce/Social/RotatingButtons.h"

/// Advertises the maker's other games. A button comes round until it is pressed once, and gives way to those of the
/// follow rewards.
class CrossAppManager : public RotatingButtons {
public:
    static inline Ref<CrossAppManager> f;

    void press();

    void onCheck(ContentCheck& check) const override;

private:
    void onCreate() override { f = this; }
    void onStart() override;
    std::string keyOf(int i) const override { return "CrossApp" + std::to_string(i); }
    bool mayShow() const override;
};
BOOST_DESCRIBE_STRUCT(CrossAppManager, (RotatingButtons), (press))
