/*
 * Compiles the shipped shaders with one line spoilt and checks that the error names the file and
 * line where the mistake stands. withLine makes the spoilt copy, useAssets puts it in place of the
 * shipped file, and errorOf turns the outcome into a string, empty for success. The later tests
 * turn to the check that goes over all shaders: it takes programs, which are compiled, and pieces,
 * whose includes are followed.
 */
#include "engine/base/Paths.h"
#include "engine/base/Strings.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/gl/ShaderCheck.h"
#include "engine/storage/Files.h"
#include "tests/support/PictureTest.h"

namespace {

using ShaderTest = PictureTest;

/// data/shaders/`file` as shipped, with `line` put in as its line `at`; one past its last line appends it.
std::pair<std::string, std::string> withLine(const std::string& file, int at, const std::string& line) {
    std::vector<std::string> lines = split(readFile(shippedAssets() / "shaders" / file).value(), '\n');
    // `at` counts from 1, and the lines from there on move down by one. A `line` that holds a line
    // break counts as two in the file.
    lines.insert(lines.begin() + at - 1, line);
    return {"shaders/" + file, join(lines, "\n")};
}

std::string errorOf(const std::function<void()>& compile) {
    try {
        compile();
    } catch (const DataError& error) {
        return error.what();
    }
    return {};
}

TEST_F(ShaderTest, AMistakeIsToldAtTheFileAndLineWhereItWasWritten) {
    struct Case {
        std::pair<std::string, std::string> file;
        std::string program, defines, place;
    };
    const Case cases[] = {
        {withLine("water.glsl", 73, "stray"), "water", "LIVELY", "shaders/water.glsl:73: "},
        {withLine("stage.glsl", 2, "#error stray"), "sky", "", "shaders/stage.glsl:2: "},
        {withLine("sky.glsl", 1, "#include \"nowhere.glsl\""), "sky", "", "shaders/sky.glsl:1: there is no file"},
        {withLine("copy.glsl", 7, "void f() { float v; float w = v + 1.0; }  // a warning first\nvoid g() { x = 1; }"),
         "copy", "", "shaders/copy.glsl:8: "},
    };
    for (const Case& wrong : cases) {
        useAssets({wrong.file});
        const std::string error = errorOf([&] { gl::Shader::named(wrong.program, wrong.defines); });
        EXPECT_NE(error.find(wrong.place), std::string::npos) << error;
        // The message must go on after the place, so a bare file and line is not enough.
        EXPECT_GT(error.size(), error.find(wrong.place) + wrong.place.size()) << "the compiler's own words are kept";
    }
}

TEST_F(ShaderTest, AnIncludeThatCannotBeReadIsToldAtItsLine) {
    struct Case {
        std::pair<std::string, std::string> file;
        std::string program, place, words;
    };
    const Case cases[] = {
        {withLine("water.glsl", 4, "#include \"water.glsl\""), "water",
         "shaders/water.glsl:4: ", "\"water.glsl\" includes itself"},
        {withLine("stage.glsl", 2, "#include \"sky.glsl\""), "sky",
         "shaders/stage.glsl:2: ", "\"sky.glsl\" includes itself through stage.glsl"},
        {withLine("sky.glsl", 1, "#include \".\""), "sky", "shaders/sky.glsl:1: ", "shaders/. is not a regular file"},
    };
    for (const Case& wrong : cases) {
        useAssets({wrong.file});
        const std::string error = errorOf([&] { gl::Shader::named(wrong.program); });
        EXPECT_NE(error.find(wrong.place), std::string::npos) << error;
        EXPECT_NE(error.find(wrong.words), std::string::npos) << error;
    }
}

TEST_F(ShaderTest, TheCheckCompilesEveryProgramBehindEverySwitch) {
    const std::vector<std::string> programs = gl::shaderPrograms();
    EXPECT_TRUE(contains(programs, "water") && contains(programs, "interface"));
    EXPECT_FALSE(contains(programs, "stage")) << "a piece that programs include is checked within them";
    for (const std::string& program : programs) EXPECT_EQ(errorOf([&] { gl::checkShader(program); }), "");

    useAssets({withLine("water.glsl", 58, "#error only when lively")});  // under its #ifdef LIVELY
    // Without the switch the spoilt line is skipped and water compiles. checkShader also tries it
    // with LIVELY set and finds it.
    EXPECT_EQ(errorOf([] { gl::Shader::named("water"); }), "");
    EXPECT_NE(errorOf([] { gl::checkShader("water"); }).find("water.glsl:58: "), std::string::npos);
}

TEST_F(ShaderTest, TheCheckReadsThePiecesSinceALoopHidesItsFilesFromThePrograms) {
    EXPECT_TRUE(contains(gl::shaderPieces(), "stage") && !contains(gl::shaderPieces(), "water"));
    for (const std::string& piece : gl::shaderPieces()) EXPECT_EQ(errorOf([&] { gl::checkIncludes(piece); }), "");

    // Now water and ripple include each other. A file that another one includes counts as a piece,
    // so water drops out of the programs, and a check of the programs alone would pass over it.
    useAssets(
        {withLine("water.glsl", 4, "#include \"ripple.glsl\""), {"shaders/ripple.glsl", "#include \"water.glsl\"\n"}});
    EXPECT_FALSE(contains(gl::shaderPrograms(), "water"));
    EXPECT_NE(errorOf([] { gl::checkIncludes("water"); }).find("ripple.glsl:1: \"water.glsl\" includes itself"),
              std::string::npos);
}

}  // namespace
