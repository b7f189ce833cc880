#include "engine/input/Input.h"
#include "engine/scene/DataCheck.h"
#include "engine/scene/Scenes.h"
#include "tools/drive/Option.h"

namespace drive {
namespace {

/// Goes on after a mistake, so that one run shows them all. Returns how many files were wrong.
int checkFolder(Driver& driver, std::string_view folder, void (*check)(const std::string&)) {
    const std::vector<std::string> names = assetNames(folder);
    int wrong = 0;
    for (const std::string& name : names) {
        driver.activity = fmt::format("the check of {}/{}", folder, name);
        try {
            check(name);
        } catch (const DataError& error) {
            fmt::print(stderr, "{} (in {}/{})\n", error.what(), folder, name);
            ++wrong;
        }
    }
    fmt::print("{}: {} checked, {} wrong\n", folder, names.size(), wrong);
    return wrong;
}

void checkData(Driver& driver, const Option&) {
    input();  // reads its settings
    // Other scenes may refer to the first one's persistent objects.
    if (contains(assetNames("scenes"), scenes().nameAt(0))) driver.start();
    int wrong = checkFolder(driver, "scenes", checkScene);
    wrong += checkFolder(driver, "templates", checkTemplate);
    driver.activity = "--check-data";
    if (wrong > 0) throw Failure("the data is wrong");
}

Option option("--check-data", "", "Load every scene and template", checkData);

}  // namespace
}  // namespace drive
