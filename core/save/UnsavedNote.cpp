#include "core/save/UnsavedNote.h"

#include "core/text/CurrentText.h"
#include "engine/storage/UnsavedFiles.h"

namespace QX::Generics {

REGISTER(UnsavedNote) {
    FIELDS(unsavedText);
}

void UnsavedNote::checkData() const {
    if (!object().get<CurrentText>()) throw DataError("an UnsavedNote needs a CurrentText beside it");
}

void UnsavedNote::onCreate() {
    label_ = object().get<CurrentText>();
    savedText_ = {label_->_WhichTextData, label_->_Entry};
}

void UnsavedNote::onEnable() {
    showsUnsaved_ = unsavedFiles().any();
    label_->showText(showsUnsaved_ ? unsavedText : savedText_);
}

// A page may stay open while a retry succeeds or a save fails.
void UnsavedNote::onUpdate() {
    if (unsavedFiles().any() != showsUnsaved_) onEnable();
}

}  // namespace QX::Generics
