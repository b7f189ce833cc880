/*
 * Registers the difficulty rows and reads the text reference of each one from its "name" entry.
 */
#include "core/records/DifficultyManagerData.h"

namespace QX::Generics {

REGISTER(DifficultyManagerData::AICarParams) {
    FIELDS(speedOffset, chooseBestAltPath, aiBooster);
}

REGISTER(DifficultyManagerData::DiffifultyParams) {
    FIELDS(aICarParams);
}

REGISTER(DifficultyManagerData) {
    FIELDS(difficultyParamsList);
}

void DifficultyManagerData::DiffifultyParams::read(const Node& node, const ReadContext&) {
    const TextRef given = readRowWithText(typeid(*this), this, node, "name");
    // FIELDS does not list these two, so they are filled here from the reference.
    folderTxt = given.listID;
    idTxt = given.EntryID;
}

}  // namespace QX::Generics
