#pragma once

#include "core/Game.h"

namespace engine {
class Camera;
class Image;
class Widget;
}  // namespace engine

namespace QX::Generics {

class CurrentText;

/// Each human player's pieces of the race interface. Whoever reads a list says what its places stand for.
class CanvasInGameUIRef : public Component {
public:
    struct PlayerUIElements {
        Ref<Camera> cam;
        std::vector<Ref<Widget>> listRectTransform;
        std::vector<Ref<CurrentText>> listTexts;
        std::vector<Ref<Image>> listImage;
    };

    static inline Ref<CanvasInGameUIRef> instance;

    std::vector<PlayerUIElements> listPlayerUIElements;

    void checkData() const override;

protected:
    void onCreate() override;
};

}  // namespace QX::Generics
