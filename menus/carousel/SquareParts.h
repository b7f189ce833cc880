#pragma once

#include "core/Game.h"

namespace engine {
class Image;
class Picture;
}  // namespace engine

namespace QX::Generics {

class CurrentText;
class RectTransVariousMethods;

/// The lock over a carousel's square, with the text that tells how to open it.
class SlideShowLockInfo : public Component {
public:
    Ref<Image> Im_Lock;
    Ref<CurrentText> txtSlideShowLock;
    Ref<RectTransVariousMethods> Grp_InfoTxt;

    void ReturnLockInfoSmooth(int value);
    void ReturnLockInfoStright(int value);
};

/// The medal on a championship's square.
class SlideShowMedal : public Component {
public:
    Ref<Image> im;
    /// No medal, then gold, silver and bronze.
    std::vector<Asset<Picture>> listMedal;

    /// 0 is the win, and -1 a championship that was never finished.
    void showRank(int rank);
};

}  // namespace QX::Generics
