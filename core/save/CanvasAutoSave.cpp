#include "core/save/CanvasAutoSave.h"

#include "core/idioms/Singleton.h"
#include "engine/storage/UnsavedFiles.h"

namespace QX::Generics {

namespace {

constexpr float kNoticeSeconds = 5;  // real seconds, so that a paused game shows it too

}  // namespace

REGISTER(CanvasAutoSave) {}

void CanvasAutoSave::onCreate() {
    keepOnly(instance, *this);
}

void CanvasAutoSave::showIndicator(bool visible) {
    if (!instance) return;
    instance->isSaving_ = visible;
    instance->showChildren();
}

// A notice still on screen from an earlier failure must not end the new one early.
void CanvasAutoSave::onUpdate() {
    const bool isFailing = unsavedFiles().latestFailed();
    if (isFailing && !wasFailingLastFrame_) {
        telling_.stop();
        telling_ = startRoutine(tellOfFailure());
    }
    wasFailingLastFrame_ = isFailing;
}

Routine CanvasAutoSave::tellOfFailure() {
    isTelling_ = true;
    showChildren();
    co_await realSeconds(kNoticeSeconds);
    isTelling_ = false;
    showChildren();
}

// "Saving..." beside a notice that saving fails would say two things at once.
void CanvasAutoSave::showChildren() const {
    object().child(0).setActive(isSaving_ && !isTelling_);
    object().child(1).setActive(isTelling_);
}

}  // namespace QX::Generics
