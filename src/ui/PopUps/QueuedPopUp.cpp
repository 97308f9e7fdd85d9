/*
 * Wraps each request into one queue action that installs its callbacks, fills the pop-up and shows
 * it. The ways of closing differ only in which callback follows dismiss.
 */
#include "ui/PopUps/QueuedPopUp.h"

#include "ui/PopUps/ScreenPriority.h"

void QueuedPopUp::enqueue(Callback fill, Callback onClose, Callback onDrop) {
    ScreenPriority::instance->lockScreen(
        *this, [self = Ref(this), fill = std::move(fill), onClose = std::move(onClose), onDrop = std::move(onDrop)] {
            // Overwrites even with an empty callback, so none is left from an earlier request.
            self->action = onClose;
            self->dropAction = onDrop;
            fill();
            self->screen->show();
        });
}

void QueuedPopUp::close() {
    // Taken first: the next request may be this pop-up's own, and brings its own callback.
    const Callback onClose = std::exchange(action, {});
    dismiss();
    if (onClose)
        onClose();
}

void QueuedPopUp::drop() {
    const Callback onDrop = dropAction;
    dismiss();
    if (onDrop)
        onDrop();
}

void QueuedPopUp::dismiss() {
    // Clearing and hiding precede the unlock, which may immediately show this same pop-up again
    // with new callbacks.
    dropAction = {};
    screen->hide();
    ScreenPriority::instance->unlockScreen(*this);
}
