#pragma once

#include "core/Game.h"

namespace QX::Generics {

/// The root of the framework's managers, which lasts for the whole run.
class AllScenes : public Component {
public:
    static inline Ref<AllScenes> instance;

private:
    void onCreate() override;
};

}  // namespace QX::Generics
