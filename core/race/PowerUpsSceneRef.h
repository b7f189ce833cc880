#pragma once

#include "core/Game.h"

namespace engine {
class Image;
}

namespace QX::Generics {

struct PowerUpsDatas;

/// The power-up records, and each human player's icon and missile target markers.
class PowerUpsSceneRef : public Component {
public:
    struct UIMissileTargetsByPlayer {
        std::vector<Ref<SceneObject>> listUIMissileTargets;
    };

    static inline Ref<PowerUpsSceneRef> instance;

    Asset<PowerUpsDatas> powerUpsDatas;
    std::vector<Ref<Image>> listUIPowerUpIcons;
    std::vector<UIMissileTargetsByPlayer> listUIMissileTargetsByPlayer;

protected:
    void onCreate() override;
};

}  // namespace QX::Generics
