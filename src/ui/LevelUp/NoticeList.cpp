/*
 * Turns gains into short-lived toasts. The list polls the monster catalogue and compares the
 * quantities with those it remembers, while the static calls raise a toast directly. Both ways end
 * in a clone of one template, and the clone's own routine fades and destroys it unless the list
 * drops it first.
 */
#include "ui/LevelUp/NoticeList.h"

#include "core/Items/ItemsAttrs.h"
#include "core/Monsters/MonsterAttrs.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace {

constexpr unsigned framesPerScan = 3;

}  // namespace

void NoticeItem::build(SpriteRef sprite, int count) {
    image->sprite = sprite;
    quantity->text = std::to_string(count);
}

Routine NoticeItem::live() {
    co_await gameSeconds(fadeDelay);
    auto& animator = node().require<Animator>();
    animator.play("End");
    while (!animator.isFinished())
        co_await nextFrame();
    node().destroy();
}

// Does nothing until a list exists. The template is hidden, so its clone has to be shown after it
// is filled.
void NoticeList::notice(SpriteRef sprite, int quantity) {
    if (!instance)
        return;
    Node& list = instance->node();
    NoticeItem& toast = cloneOf(*instance->noticeBase, list);
    toast.build(sprite, quantity);
    toast.node().show();
    // The template is child 0 and takes up one place, hence the extra 1. With `maxChilds` at 4,
    // the fifth toast makes six children, and child 1, the oldest toast, goes.
    if (list.childCount() > instance->maxChilds + 1)
        list.child(1).destroyNow();
}

void NoticeList::noticeItem(std::string_view name) {
    if (const ItemValues* item = ItemsAttrs::get(name))
        notice(item->getSprite(), item->count);
}

void NoticeList::onStart() {
    // A null entry still gets a 0, so that the indexes here stay those of the catalogue.
    for (const MonsterValues* monster : MonsterAttrs::instance->monstersAttrs)
        lastQuantity.push_back(monster ? monster->quantity : 0);
}

void NoticeList::onFrame() {
    // During a visit the catalogue counts another player's catches.
    if (frames++ % framesPerScan != 0 || !SecurePrefs::instance->isNormalMode())
        return;
    forEachEntry(MonsterAttrs::instance->monstersAttrs, [&](const MonsterValues& monster, int index) {
        // The new quantity is stored whichever way it moved. A fall from 5 to 3 gives no toast,
        // but a later rise to 4 does, since it is compared with 3.
        if (std::exchange(lastQuantity[index], monster.quantity) < monster.quantity)
            notice(monster.getSprite(), monster.quantity);
    });
}
