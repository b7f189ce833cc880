/*
 * Lays out text in a TextBlock and inspects the letters that come out: their codes, weight and
 * position. Further down, the Typeface service is started with faulty font lists, and the error
 * must lead to the line of the list that is to blame.
 */
#include <set>

#include "engine/ui/text/TextBlock.h"
#include "engine/ui/text/Typeface.h"
#include "tests/support/WorldTest.h"

namespace {

using TextTest = WorldTest;

// Counts the different heights at which letters stand. The floats are compared exactly, so this
// relies on all letters of a line sharing the same y.
std::size_t lineCount(const TextBlock& block) {
    std::set<float> baselines;
    for (const Letter& letter : block.letters()) baselines.insert(letter.position.y);
    return baselines.size();
}

TEST_F(TextTest, ReadsAccentsTagsAndBrokenBytes) {
    TextBlock block;
    // The byte C3 opens a two-byte UTF-8 sequence but x cannot continue it, so it becomes '?' and
    // x survives as X. FF can never occur in UTF-8 and also becomes '?'. A '<' that starts no tag
    // stays a letter, while real tags yield none.
    block.set("é<b>œ</b><\xC3x\xFF€", {.uppercase = true}, {});
    std::u32string codes;
    std::string weights;
    for (const Letter& letter : block.letters()) {
        codes += letter.code;
        weights += letter.bold ? 'b' : '-';
    }
    EXPECT_EQ(codes, U"ÉŒ<?X?€");
    EXPECT_EQ(weights, "-b-----");
}

TEST_F(TextTest, WrapsAtSpacesAndShrinksOnlyWhenItMust) {
    const std::string text = "Fly through every ring\nthen land";
    // Each case gives the box, whether to wrap, the lines expected and whether the font shrinks.
    // The line break in the text makes at least two lines. A width of 200 either wraps to a third
    // line or, without wrapping, forces smaller letters, and a height of 40 forces them even for
    // two lines.
    const std::tuple<Vec2, bool, std::size_t, bool> cases[] = {{{600, 200}, true, 2, false},
                                                               {{200, 200}, true, 3, false},
                                                               {{200, 200}, false, 2, true},
                                                               {{600, 40}, true, 2, true}};
    for (const auto& [size, wrap, lines, shrinks] : cases) {
        TextBlock block;
        block.set(text, {.wrap = wrap}, {{}, size});
        EXPECT_EQ(lineCount(block), lines);
        EXPECT_EQ(block.fontSize() < TextStyle().fontSize, shrinks);
        for (const Letter& letter : block.letters()) EXPECT_TRUE(Bounds2({}, size).contains(letter.position));
    }
}

TEST_F(TextTest, AFontThatIsThereButCannotBeUsedOrNoFontAtAllIsWrongData) {
    struct Case {
        std::string list, place, words;
    };
    const Case cases[] = {
        {"regular: [fonts/Missing.otf]\nbold: [fonts/Missing.otf]\n", "typeface.yaml:1: ", "none of the regular fonts"},
        {"regular:\n  - fonts/Missing.otf\n  - fonts/Cut.otf\n  - /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf\n"
         "bold: [fonts/Missing.otf]\n",
         "typeface.yaml:3: ", "fonts/Cut.otf cannot be used as a font"},
    };
    for (const Case& wrong : cases) {
        useAssets({{"settings/typeface.yaml", wrong.list}, {"fonts/Cut.otf", "OTTO and then nothing"}});
        try {
            // The assets must be in place before this call, which is expected to throw. Coming
            // back at all is a failure.
            service<Typeface>();
            ADD_FAILURE() << "no error";
        } catch (const DataError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(wrong.place), std::string::npos) << message;
            EXPECT_NE(message.find(wrong.words), std::string::npos) << message;
        }
    }
}

}  // namespace
