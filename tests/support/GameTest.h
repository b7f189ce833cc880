#pragma once

#include "tests/support/WorldTest.h"

/// A world for tests that need the framework's persistent managers.
class GameTest : public WorldTest {
protected:
    /// Builds the template core/all_scenes and the career's persistent objects, and runs the start-up load list.
    /// `overrides` are lines of YAML for that template, such as "Saves/SaveManager: {WhichDataType: 1}".
    void boot(const std::vector<std::string>& overrides = {});
    /// A new launch on the same user folder.
    void reboot(const std::vector<std::string>& overrides = {});
};
