/*
 * Assembles start-up YAML around the caller's overrides, builds it and runs frames until the intro
 * has loaded.
 */
#include "tests/support/GameTest.h"

#include "core/startup/IntroInfo.h"

void GameTest::boot(const std::vector<std::string>& overrides) {
    std::string yaml = "- use: core/all_scenes\n";
    // The two spaces of indent place each line inside the all_scenes entry.
    for (const std::string& line : overrides) yaml += "  " + line + "\n";
    build(yaml + "- use: career/preferences\n- use: career/sounds\n");
    ASSERT_TRUE(runUntil([] { return QX::Generics::IntroInfo::instance->introAlreadyLoaded; }));
}

void GameTest::reboot(const std::vector<std::string>& overrides) {
    restart();
    boot(overrides);
}
