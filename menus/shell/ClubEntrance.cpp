/*
 * Hides both kinds of banner and fades out three music sources when the component first runs.
 */
#include "menus/shell/ClubEntrance.h"

#include "career/sound/SoundsManager.h"
#include "services/ads/DLW_AdsManager.h"

namespace {

constexpr float kFadeSeconds = 0.5F;

}  // namespace

REGISTER(ClubEntrance) {}

void ClubEntrance::onFirstRun() {
    DLW_AdsManager::HideBanner();
    DLW_AdsManager::HideAdaptiveBanner();
    const Ref<SoundsManager> sounds = SoundsManager::Instance;
    // The banners are already hidden by now, so only the fades depend on a SoundsManager.
    if (!sounds) return;
    for (const auto& music :
         {sounds->menuAudioSource, sounds->vehicleSelectionAudioSource, sounds->gameplayAudioSource}) {
        sounds->FadeOutMusic(music, kFadeSeconds);
    }
}
