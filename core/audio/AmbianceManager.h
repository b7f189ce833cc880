#pragma once

#include "core/audio/CrossFader.h"

namespace QX::Generics {

/// Plays the ambience loops.
class AmbianceManager : public CrossFader {
public:
    static inline Ref<AmbianceManager> instance;

    void MCrossFade(float crossFadeSpeed, const Asset<AudioClip>& newClip, int whichAnimCurve = 0);
    void MFadeOut(float crossFadeSpeed = 1, int whichAnimCurve = 0);

private:
    void onCreate() override;
};

}  // namespace QX::Generics
