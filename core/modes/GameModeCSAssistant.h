#pragma once

#include "core/text/TextRef.h"

namespace engine {
class Image;
}

namespace QX::Generics {

class CurrentText;

/// Fills the championship's next-track page, and makes that track the next race.
class GameModeCSAssistant : public Component {
public:
    Ref<Image> trackFullSprite;
    Ref<SceneObject> grpTxt;
    /// Its first child holds a marker image, then the track's name.
    Asset<Template> prefabTrackTxt;
    Ref<CurrentText> txtChampionshipName;

    bool InitNextTrackPage();
    void InitTexts(int currentChamp);

private:
    void addTrackRow(TextRef name, bool isNext);
};

}  // namespace QX::Generics
