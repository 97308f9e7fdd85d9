/*
 * Adds the general-purpose interface components to the table passed by addAllTypes: small
 * animations, visibility and sound behaviours, layouts, lists and bars. They are not tied to one
 * screen, and the battle buttons use some of them directly.
 */
#include "app/types/Types.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/Animations/Blur.h"
#include "ui/Animations/Motions.h"
#include "ui/Animations/TextSwapAnim.h"
#include "ui/Animations/ValueChangeAnim.h"
#include "ui/Behaviours/AutoLayer.h"
#include "ui/Behaviours/BlackWhiteGroup.h"
#include "ui/Behaviours/Disable.h"
#include "ui/Behaviours/Guidance.h"
#include "ui/Behaviours/SelectButton.h"
#include "ui/Behaviours/SoundBehaviours.h"
#include "ui/Behaviours/Visibility.h"
#include "ui/Item/AutoLayouts.h"
#include "ui/Item/DynamicList.h"
#include "ui/Item/ItemGenerator.h"
#include "ui/Views/BarView.h"

void addUiKitTypes(ComponentTypes& types) {
    addTypes<Blur>(types);
    // SpellSlotView looks for a ButtonAnim above a charge badge and plays it when a charge is
    // gained.
    addTypes<ButtonAnim, Shake, Swing, Floating, ImportantAnim, LockRotation>(types);
    addTypes<TextSwapAnim>(types);
    addTypes<FloatingAmounts, ValueChangeAnim>(types);
    addTypes<AutoLayer>(types);
    addTypes<BlackWhiteGroup, IgnoreBlackWhite, ColorGroup>(types);
    addTypes<Disable, InvertSprite, ObjectGenerator>(types);
    addTypes<Arrow, BlockArea>(types);
    addTypes<SelectButton>(types);
    addTypes<PrioritySound, PlaySound, ButtonSound>(types);
    // These are separate classes, so content that names one of them does not bring in the others.
    addTypes<AutoHideChilds, HideWhenShow, DisableWhenActive, PlatformShowHide, ShowHideMultiplayer>(types);
    addTypes<AuthenticatedState>(types);
    addTypes<AutoList, AutoGridLayout, AutoScroll>(types);
    addTypes<BaseItem>(types);
    addTypes<DynamicList>(types);
    addTypes<ItemGenerator>(types);
    // PowerupUseItem draws the time left of a running power-up through a BarView.
    addTypes<BarView>(types);
}
