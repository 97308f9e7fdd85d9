/*
 * Adds the components for settings, saved data, currencies and the player's progress to the
 * caller's table. The engine and ui headers are included without their types being added here.
 */
#include "app/types/Types.h"
#include "core/App/Corrections.h"
#include "core/App/Globals.h"
#include "core/App/LogText.h"
#include "core/Currencies/Money.h"
#include "core/Currencies/PVPMoney.h"
#include "core/Currencies/PremiumMoney.h"
#include "core/Persistence/SecurePrefs.h"
#include "core/Progress/Player.h"
#include "core/Progress/Stars.h"
#include "core/Progress/TimeSystem.h"
#include "core/Services/RemoteConfig.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "ui/Animations/ValueChangeAnim.h"
#include "ui/Views/BarView.h"

void addCoreTypes(ComponentTypes& types) {
    addTypes<RemoteConfig, SecurePrefs>(types);
    addTypes<Globals, Corrections, LogText>(types);
    // The three currencies are separate component types, so each is named in its own right.
    addTypes<Money, PremiumMoney, PVPMoney>(types);
    addTypes<TimeSystem, Stars, Player>(types);
}
