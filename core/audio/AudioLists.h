#pragma once

#include "core/Game.h"

namespace engine {
class AudioClip;
}

namespace QX::Generics {

/// The music, by music id.
class MusicList : public Component {
public:
    static inline Ref<MusicList> instance;

    std::vector<Asset<AudioClip>> ListAudioClip;

private:
    void onCreate() override;
};

/// The ambience loops, by id.
class AmbianceList : public Component {
public:
    static inline Ref<AmbianceList> instance;

    std::vector<Asset<AudioClip>> ListAudioClip;

private:
    void onCreate() override;
};

/// The sound effects by id, and groups of them to pick from at random.
class SfxList : public Component {
public:
    struct CustomAudioList {
        std::string _Name;
        std::vector<Asset<AudioClip>> listAudioClip;
    };

    static inline Ref<SfxList> instance;

    std::vector<Asset<AudioClip>> listAudioClip;
    std::vector<CustomAudioList> listRandomAudioList;

private:
    void onCreate() override;
};

}  // namespace QX::Generics
