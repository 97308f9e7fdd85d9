#pragma once

#include "engine/scene/Component.h"
#include "ui/Localisation/TextLang.h"
#include "ui/PopUps/MsgManager.h"

/// The game's way to the store that sells for real money.
class ShopController : public Component {
public:
    static void BuyProductID(const std::string& /*productId*/) {
        MsgManager::show(TextLang::get("purchase_failed_system"), {}, true);
    }
    /// As the store writes it.
    static std::string getPrice(const std::string& /*productId*/) { return TextLang::get("not_initialized"); }
    static bool RestorePurchases() { return false; }
};
