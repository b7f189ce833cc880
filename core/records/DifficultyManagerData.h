#pragma once

#include "core/text/TextRef.h"

namespace QX::Generics {

/// How well the computer pilots fly, by difficulty.
struct DifficultyManagerData : Record {
    struct AICarParams {
        float speedOffset = 0;
        float chooseBestAltPath = 0;
        float aiBooster = 0;
    };

    struct DiffifultyParams {
        /// The folder and id of its name; `name` in data.
        int folderTxt = 0;
        int idTxt = 0;
        /// One row for each computer racer.
        std::vector<AICarParams> aICarParams;

        TextRef name() const { return {folderTxt, idTxt}; }
        void read(const Node& node, const ReadContext& context);
    };

    std::vector<DiffifultyParams> difficultyParamsList;
};

}  // namespace QX::Generics
