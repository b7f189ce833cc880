#pragma once

#include "core/text/TextRef.h"

namespace QX::Generics {

class CurrentText;

/// Beside the text of a page that ends the game, which says that progress is saved: while a save has failed, it shows
/// `unsavedText` in its place.
class UnsavedNote : public Component {
public:
    TextRef unsavedText;

    void checkData() const override;

private:
    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;

    Ref<CurrentText> label_;
    TextRef savedText_;
    bool showsUnsaved_ = false;
};

}  // namespace QX::Generics
