/*
 * Feeds whole, cut and misnamed picture data to pictureFault and compares the line of the fault it
 * reports. A last test goes through the scene loader instead, and checks that a bad picture
 * becomes an error that points at the line of the scene text naming it.
 */
#include "engine/base/Paths.h"
#include "engine/storage/Files.h"
#include "engine/ui/graphics/PictureCheck.h"
#include "tests/support/WorldTest.h"

namespace {

std::string shipped(const std::string& path) {
    return readFile(shippedAssets() / path).value();
}

// Half a file keeps its beginning, so it still looks like its format, but it lacks its end.
std::string firstHalf(const std::string& data) {
    return data.substr(0, data.size() / 2);
}

// Counts from 1, by adding one to the line breaks before the last '<'. In "<svg>\n<g>\n<path" two
// breaks come before it, which gives 3. The text must hold a '<', or rfind returns npos and the
// range is invalid.
int lineOfLastTag(const std::string& text) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + text.rfind('<'), '\n'));
}

TEST(PictureCheckTest, NamesAPictureThatNoDecoderTakesOrThatItsDecoderWouldDrawInPart) {
    struct Case {
        std::string file, data;
        /// Nothing for a whole one, and 0 for a fault of the whole file.
        std::optional<int> faultLine;
    };
    const std::string photo = shipped("pictures/menu/career.jpg"), drawing = shipped("pictures/loading.svg");
    const Case cases[] = {
        {"whole.jpg", photo, std::nullopt},
        {"cut.jpg", firstHalf(photo), 0},
        {"whole.svg", drawing, std::nullopt},
        {"quoted.svg", "<?xml version=\"1.0\"?>\n<svg a=\"1>2\"><!-- <g> --><path d='M0 0'/></svg>", std::nullopt},
        {"cut.svg", firstHalf(drawing), lineOfLastTag(firstHalf(drawing))},
        {"open.svg", "<svg>\n<g>\n<path/>\n</svg>", 2},
        {"in-a-tag.svg", "<svg>\n<g>\n<path d=\"M0 0", 3},
        {"other.png", firstHalf(photo), std::nullopt},
        // A raster picture goes to the decoder of what it holds, and a drawing to the SVG decoder alone.
        {"empty.png", "", 0},
        {"text.jpg", "not a picture", 0},
        {"drawing.png", drawing, std::nullopt},
        {"photo.svg", photo, 0},
    };
    for (const Case& picture : cases) {
        const std::optional<PictureFault> fault = pictureFault(picture.file, picture.data);
        const std::optional<int> line = fault ? std::optional(fault->line) : std::nullopt;
        EXPECT_EQ(line, picture.faultLine) << picture.file << ": " << (fault ? fault->what : "whole");
    }
}

using PictureLoadTest = WorldTest;

TEST_F(PictureLoadTest, APictureThatNoDecoderTakesIsWrongDataAtTheLineThatNamesIt) {
    useAssets({{"pictures/menu/career.jpg", "not a picture"}});
    const std::string error = buildError("- name: Art\n  Image: {picture: menu/career}\n");
    // The scene text names the picture on its second line, so the error must say 2 and not 1,
    // where the object begins.
    EXPECT_NE(error.find("test:2: "), std::string::npos) << error;
    EXPECT_NE(error.find("menu/career.jpg cannot be drawn: it holds no PNG, JPEG or SVG"), std::string::npos) << error;
}

}  // namespace
