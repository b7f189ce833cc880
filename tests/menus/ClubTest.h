#pragma once

#include <gtest/gtest.h>

#include "core/records/DataRef.h"
#include "engine/ui/graphics/Text.h"
#include "menus/coins/InfoCoins.h"
#include "tests/support/GameTest.h"

using namespace QX::Generics;

/// The persistent managers, and short ways to what the race club's widgets show.
class ClubTest : public GameTest {
protected:
    using Texts = std::vector<std::string>;

    void SetUp() override { boot(); }

    static std::string textAt(const std::string& path) { return at(path).get<Text>()->plainText(); }
    static int& coins() { return InfoCoins::instance->currentPlayerCoins; }

    /// The text of the child `cell` in each child of `table`.
    static Texts column(const std::string& table, const std::string& cell) {
        Texts texts;
        for (const SceneObject* row : at(table).children()) {
            if (!row->isDoomed() && row->find(cell)) texts.push_back(row->find(cell)->get<Text>()->plainText());
        }
        return texts;
    }
};
