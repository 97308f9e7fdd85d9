/*
 * Shows the `objs` entry at the state's index, or nothing for `None`.
 */
#include "online/GameServices/SaveLoadScreenManager.h"

#include "engine/scene/Node.h"

void SaveLoadScreenManager::show(State state) {
    for (int index = 0; Node * object : objs)
        object->setActive(index++ == state);
    screen->setActive(state != None);
}
