#pragma once

#include "core/audio/CrossFader.h"

namespace QX::Generics {

/// Plays the ambience loops.
class AmbianceManager : public CrossFader {
public:
    static inline Ref<AmbianceManager> instance;

    void MCrossFade(float crossFadeSpeed, const Asset<AudioClip>& newClip, int whichAnimCurve = 0);
    void MFadeOut(float crossFadeSpeed = 1, int whichAnimCurve = 0);
    /// As a step: cross-fades to that entry of the `AmbianceList`, and fades out for any other id.
    bool playAmbiance(int id);

private:
    void onCreate() override;
};

}  // namespace QX::Generics
