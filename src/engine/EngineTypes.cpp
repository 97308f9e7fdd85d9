/*
 * Registers the animation, rendering, audio and widget components in the caller's type table; a
 * new engine component needs an entry here before content can name it.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/WidgetTypes.h"

void addEngineTypes(ComponentTypes& types) {
    addTypes<Animator>(types);
    addTypes<Camera, CircleCollider, PolygonCollider, SpriteRenderer>(types);
    addTypes<AudioSource>(types);
    addWidgetTypes(types);
}
