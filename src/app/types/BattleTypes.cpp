/*
 * Adds the components of the battle screen to the caller's table, from gauges and buttons to hit
 * effects and the views of the fighters. Each type is a template argument, so its declaration has
 * to come in through the headers above. A further component therefore needs both its header and a
 * place in one of the calls.
 */
#include "app/types/Types.h"
#include "battle/Buttons/BattlePowerups.h"
#include "battle/Buttons/BattleSkillView.h"
#include "battle/Buttons/SpellSlotView.h"
#include "battle/Gauges/BattleBar.h"
#include "battle/Gauges/BattleCrazyBar.h"
#include "battle/Gauges/BattleTimeout.h"
#include "battle/Gauges/BattleValue.h"
#include "battle/Hunting/BattleEntity.h"
#include "battle/Hunting/MonsterCatchManager.h"
#include "battle/Views/BattleBackdrop.h"
#include "battle/Views/BattleLabels.h"
#include "battle/Views/BattleSlashView.h"
#include "battle/Views/EffectChips.h"
#include "battle/Views/HitViews.h"
#include "battle/Views/MonsterFoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/Animations/Motions.h"
#include "ui/Animations/ValueChangeAnim.h"
#include "ui/Monsters/MonsterView.h"
#include "ui/Players/PlayerView.h"
#include "ui/Sound/SoundFade.h"
#include "ui/Views/BarView.h"
#include "ui/Weapons/WeaponView.h"

void addBattleTypes(ComponentTypes& types) {
    addTypes<BattlePowerups, PowerupUseItem>(types);
    addTypes<BattleSkillView>(types);
    addTypes<SpellBattleItem>(types);
    addTypes<BattleBar, BarPair>(types);
    addTypes<BattleCrazyBar>(types);
    addTypes<BattleTimeout>(types);
    addTypes<BattleValue>(types);
    addTypes<BattleEntity>(types);
    addTypes<MonsterCatchManager>(types);
    addTypes<BattleBackdrop>(types);
    addTypes<BattleLog, BattleMonsterSize, BattleWave, BattleRate>(types);
    addTypes<BattleSkillItemManager, EffectChipRow>(types);
    addTypes<BattleSlashView>(types);
    addTypes<BattleDamage, BattleEffect>(types);
    addTypes<MonsterFoundManager>(types);
    // These three views come from the ui headers. addCollectionTypes() includes the headers of
    // MonsterView and WeaponView as well but does not add them, so the collection's types rely on
    // this function where those views must be in the table.
    addTypes<MonsterView>(types);
    addTypes<PlayerView>(types);
    addTypes<WeaponView>(types);
}
