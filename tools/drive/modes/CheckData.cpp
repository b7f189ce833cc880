#include "engine/input/Input.h"
#include "engine/render/gl/ShaderCheck.h"
#include "engine/scene/DataCheck.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/PictureCheck.h"
#include "engine/ui/text/Typeface.h"
#include "tools/drive/Option.h"

namespace drive {
namespace {

using Check = std::function<void(const std::string&)>;

/// Goes on after a mistake, so that one run shows them all. Returns how many were wrong.
int checkEach(Driver& driver, std::string_view folder, const std::vector<std::string>& names, const Check& check) {
    int wrong = 0;
    for (const std::string& name : names) {
        driver.activity = fmt::format("the check of {}/{}", folder, name);
        try {
            check(name);
        } catch (const DataError& error) {
            printLine(fmt::format("{} (in {}/{})", error.what(), folder, name));
            ++wrong;
        }
    }
    printResult("{}: {} checked, {} wrong", folder, names.size(), wrong);
    return wrong;
}

int checkFolder(Driver& driver, std::string_view folder, const Check& check) {
    return checkEach(driver, folder, assetNames(folder), check);
}

/// The decoders draw what they can of a picture that is cut short, and say nothing.
int checkPictures(Driver& driver, const std::string& folder) {
    const auto check = [&folder](const std::string& file) { checkPicture(folder + '/' + file); };
    return checkEach(driver, folder, assetFiles(folder), check);
}

/// Compiles the programs, and reads the pieces too, since a loop of includes hides its files from every program.
int checkShaders(Driver& driver) {
    const std::vector<std::string> programs = gl::shaderPrograms();
    std::vector<std::string> files = programs;
    std::ranges::copy(gl::shaderPieces(), std::back_inserter(files));
    std::ranges::sort(files);
    const auto check = [&programs](const std::string& name) {
        if (contains(programs, name)) return gl::checkShader(name);
        gl::checkIncludes(name);
    };
    return checkEach(driver, "shaders", files, check);
}

int checkDrawing(Driver& driver) {
    driver.openWindow();  // the shaders are compiled by the graphics driver
    int wrong = checkShaders(driver);
    wrong += checkPictures(driver, "icons") + checkPictures(driver, "pictures");
    return wrong + checkEach(driver, "settings", {"typeface"}, [](const std::string&) { service<Typeface>(); });
}

void checkData(Driver& driver, const Option&) {
    input();  // reads its settings
    // Other scenes may refer to the first one's persistent objects.
    if (contains(assetNames("scenes"), scenes().nameAt(0))) driver.start();
    int wrong = checkFolder(driver, "scenes", checkScene);
    wrong += checkFolder(driver, "templates", checkTemplate);
    wrong += checkDrawing(driver);
    driver.activity = "--check-data";
    if (wrong > 0) throw Failure("the data is wrong");
}

Option option("--check-data", "", "Load every scene, template, shader and picture", checkData);

}  // namespace
}  // namespace drive
