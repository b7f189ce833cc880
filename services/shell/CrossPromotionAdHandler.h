#pragma once

#include "core/Game.h"

namespace engine {
class Button;
class Image;
class Picture;
class Text;
}  // namespace engine

struct CrossPromotionAd {
    std::string title;
    Asset<Picture> icon;
    std::string url;
};

/// Shows one of the promoted apps after another, and opens the store page of the one on show.
class CrossPromotionAdHandler : public Component {
public:
    std::vector<CrossPromotionAd> ads;
    Ref<Image> iconHolder;
    Ref<Text> titleText;
    Ref<Button> urlOpenerBtn;
    int adIndexToShow = 0;

    static void OpenURL(const std::string& url, const std::string& gamename);

private:
    void onFirstRun() override;
    Routine rotate();

    std::optional<CrossPromotionAd> shown_;
};
