/*
 * Adds the component classes that frame the game to the table passed by addAllTypes: loading,
 * menus and navigation, options, messages, rewards and sound. A new class needs both its header
 * above and a place in one of the lists below, because a template argument must name a declared
 * type.
 */
#include "app/types/Types.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "ui/Item/ItemGenerator.h"
#include "ui/Loading/LoadingManager.h"
#include "ui/Navigation/BackButton.h"
#include "ui/Navigation/CastleViews.h"
#include "ui/Navigation/MenuManager.h"
#include "ui/Navigation/MonsterMenuManager.h"
#include "ui/Navigation/Panels.h"
#include "ui/Navigation/SwapMenu.h"
#include "ui/Navigation/Transition.h"
#include "ui/Options/NickNameManager.h"
#include "ui/Options/OptionScreen.h"
#include "ui/Options/PrivacyPolicyScreenManager.h"
#include "ui/Options/ReviewManager.h"
#include "ui/Options/Sharing.h"
#include "ui/PopUps/AskManager.h"
#include "ui/PopUps/BoughtItemScreen.h"
#include "ui/PopUps/MsgGoManager.h"
#include "ui/PopUps/MsgManager.h"
#include "ui/PopUps/Reward.h"
#include "ui/PopUps/RewardScreen.h"
#include "ui/PopUps/ScreenPriority.h"
#include "ui/Sound/ScreenState.h"
#include "ui/Sound/SoundFade.h"
#include "ui/Sound/Sounds.h"

void addShellTypes(ComponentTypes& types) {
    addTypes<LoadingManager, LoadingGenerateManager>(types);
    addTypes<BackButton, BackHide>(types);
    addTypes<EmptyPlot, MyCastleButton, TopUI>(types);
    addTypes<MenuManager, BackgroundManager, MainMenuManager>(types);
    addTypes<MonsterMenuManager>(types);
    addTypes<UpDown, ShowHideArea>(types);
    addTypes<SwapMenu, SwapButton>(types);
    addTypes<Transition>(types);
    addTypes<NickNameManager>(types);
    // ComingSoon with one "m" belongs here, while addMapTypes adds CommingSoon.
    addTypes<OptionScreen, MusicToogle, VersionCheck, HelpScreen, CrossAppButton, ComingSoon>(types);
    addTypes<PrivacyPolicyScreenManager>(types);
    addTypes<ReviewManager, Tester>(types);
    // BattleEventManager::takeTickets calls Notify on this Notifications class, and reaches it
    // through the same namespace.
    addTypes<ScreenShotSystem, ShareManager, Brakkenholt::Notifications>(types);
    addTypes<AskManager>(types);
    addTypes<BoughtItemScreen, BoughtItem>(types);
    addTypes<MsgGoManager>(types);
    addTypes<MsgManager, BigMsgManager>(types);
    // The namespace is written out so that the entry is that namespace's Reward, whatever else
    // carries so common a name.
    addTypes<Brakkenholt::Reward>(types);
    addTypes<RewardScreen>(types);
    addTypes<ScreenPriority>(types);
    addTypes<ScreenState>(types);
    // SoundFade.h is included by addMapTypes as well, but SoundFade itself is added only in this
    // section.
    addTypes<SoundFade>(types);
    addTypes<Sounds>(types);
}
