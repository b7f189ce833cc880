#include "menus/coins/InfoCoins.h"

#include "core/idioms/Singleton.h"
#include "core/save/Section.h"

namespace QX::Generics {

REGISTER(InfoCoins) {
    FIELDS(currentPlayerCoins);
    METHODS(UpdateCoins);
}

void InfoCoins::onCreate() {
    keepOnly(instance, *this);
}

bool InfoCoins::InitCoins(const std::string& sData) {
    SectionReader section(sData);
    currentPlayerCoins = section.number().value_or(currentPlayerCoins);
    UpdateCoins(0);
    return section.wasSound();
}

void InfoCoins::UpdateCoins(int addCoins) {
    currentPlayerCoins += addCoins;
}

}  // namespace QX::Generics
