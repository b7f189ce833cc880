/*
 * Tests the texts on screen from data to label: looking up a text in the chosen language,
 * composing several into one, and writing them at once or letter by letter. The tests build labels
 * with a Text and a CurrentText, change the language or write to them, and read the result back
 * with shown(). Others feed in wrong references or text files and expect an error that names the
 * line. Sentences shown by letters also keep the gate shut until they are over.
 */
#include "core/idioms/Gate.h"
#include "core/pause/PauseManager.h"
#include "core/race/CanvasInGameUIRef.h"
#include "core/text/CurrentText.h"
#include "core/text/LanguageManager.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Ui.h"
#include "tests/support/GameTest.h"

using namespace QX::Generics;

namespace {

class TextsTest : public GameTest {
protected:
    static const std::string& shown(const std::string& path) { return at(path).get<Text>()->text; }
};

TEST_F(TextsTest, AChangeOfLanguageReachesHiddenAndComposedTextsAndIsKept) {
    boot();
    build(R"(
- {name: Hidden, active: false, Text: {}, CurrentText: {text: framework.buy}}
- {name: Composed, Text: {}, CurrentText: {tab: 1, TextsList: [[0, 59], {literal: 12}, names.easy]}}
- {name: Fixed, Text: {}, CurrentText: {text: framework.buy, bUpdateDependingLanguage: false}}
- {name: Bypassed, Text: {text: Own}, CurrentText: {text: framework.buy, bBypass: true}})");
    EXPECT_EQ(shown("Composed"), "Buy 12 Easy");
    // With false the parts are joined without the spaces between them.
    at("Composed").get<CurrentText>()->UpdateText(false);
    EXPECT_EQ(shown("Composed"), "Buy12Easy");

    the<LanguageManager>().Bool_UpdateSelectedLanguage(1, true);
    EXPECT_EQ(shown("Hidden"), "Acheter");
    EXPECT_EQ(shown("Composed"), "Acheter 12 Facile");
    EXPECT_EQ(shown("Fixed"), "Buy");
    EXPECT_EQ(shown("Bypassed"), "Own");

    // The choice must outlive the running game, so the text is looked up again after a new start,
    // with no label involved.
    reboot();
    EXPECT_EQ(TextRef::named("framework.buy").text(), "Acheter");
}

TEST_F(TextsTest, ALabelThatCodeWritesKeepsItsWordsAndMustNotFollowTheLanguage) {
    boot();
    const std::string hud = "- {name: Hud, CanvasInGameUIRef: {listPlayerUIElements: [{listTexts: [/Lap, /Place]}]}}\n";
    const std::string fixed = "- {name: Lap, Text: {}, CurrentText: {bUpdateDependingLanguage: false}}\n";
    // Lap has the flag and passes, so the message names Place alone. The line given is that of the
    // Hud, whose list makes both of them labels that code writes.
    EXPECT_EQ(buildError(hud + fixed + "- {name: Place, Text: {}, CurrentText: {}}"),
              "test:1: /Place needs 'bUpdateDependingLanguage: false', since code writes it");

    build(fixed + "- {name: Following, Text: {}, CurrentText: {}}");
    at("Lap").get<CurrentText>()->DisplayTextComponent(at("Lap"), "1/2");
    the<LanguageManager>().Bool_UpdateSelectedLanguage(1, true);
    EXPECT_EQ(shown("Lap"), "1/2");

    const std::string complaint = "/Following needs 'bUpdateDependingLanguage: false'";
    expectError(complaint);
    // Two different words are written so that the second write is seen to take effect, while the
    // complaint is logged for the first one only.
    for (const std::string place : {"3/8", "2/8"}) {
        at("Following").get<CurrentText>()->DisplayTextComponent(at("Following"), place);
    }
    EXPECT_EQ(shown("Following"), "2/8");
    EXPECT_EQ(logged(complaint), 1);
}

TEST_F(TextsTest, AStoredLanguageThatTheGameLacksFallsBackToTheFirst) {
    // Every text comes in two languages, numbered 0 and 1, so these are the nearest values outside
    // the range on either side.
    for (const int stored : {-1, 2}) {
        prefs().setInt("LG", stored);
        reboot();
        EXPECT_EQ(TextRef::named("framework.buy").text(), "Buy");
    }
}

TEST_F(TextsTest, AMissingTextSaysSoInTheGameAndIsAnErrorInData) {
    boot();
    // Each of the two numbers is tried below zero and far too high, and the last pair is one that
    // simply has no text. In the game they all give the same words, whereas in data a bad
    // reference stops the load.
    for (const TextRef missing : {TextRef{-1, 0}, {0, -1}, {99, 0}, {0, 9999}, {0, 1}}) {
        EXPECT_EQ(missing.text(), "Error: Text Doesn't Exist");
    }
    for (const std::string text : {"framework.missing", "buy", "[0, 1]", "[0]"}) {
        EXPECT_TRUE(buildError("- CurrentText: {text: " + text + "}").starts_with("test:1:")) << text;
    }
}

TEST_F(TextsTest, AWrongTextFileIsAnErrorWithItsLine) {
    // In turn: a name already used, a number already used, more texts than there are languages,
    // and a key that is not a number. The first line of the file is valid, so the error has to
    // point at the second.
    for (const std::string entry : {"1: [a, x, y]", "0: [b, x, y]", "1: [b, x, too, many]", "one: [b, x, y]"}) {
        useAssets({{"texts/race.yaml", "0: [a, x, y]\n" + entry}});
        EXPECT_NE(buildError("- CurrentText: {text: race.a}").find("race.yaml:2"), std::string::npos) << entry;
    }
}

TEST_F(TextsTest, LettersComeByCharactersAndWaitForThePause) {
    boot();
    build("- {name: Line, Text: {}, CurrentText: {}, PauseManager: {Bool_IsGamePaused: true}}");
    // In UTF-8, é and à take two bytes each and € takes three, so counting by bytes would show
    // broken characters at some stage. Each | becomes a line break.
    at("Line").get<CurrentText>()->NewTextManageByScript_LetterByLetter({TextEntry("éà|€|ab")});
    run(1);
    EXPECT_EQ(shown("Line"), "");

    the<PauseManager>().UnpauseGame_Bool_IsGamePaused();
    std::vector<std::string> stages{""};
    ASSERT_TRUE(runUntil([&] {
        // Notes each new state of the label once, until the sentence ends and opens the gate.
        if (shown("Line") != stages.back()) stages.push_back(shown("Line"));
        return isGateOpen();
    }));
    EXPECT_EQ(stages, (std::vector<std::string>{"", "éà", "éà\n", "éà\n€\n", "éà\n€\nab"}));
}

TEST_F(TextsTest, ASentenceThatGoesWithItsSceneOpensTheGate) {
    boot();
    SceneObject& line = build("- {Text: {}, CurrentText: {}}");
    line.get<CurrentText>()->NewTextWithSpecificID_LetterByLetter(181, 0);
    EXPECT_FALSE(isGateOpen());
    // The sentence is cut off in the middle. If the gate stayed shut, whatever waits for it would
    // wait for ever.
    line.destroy();
    frames();
    EXPECT_TRUE(isGateOpen());
}

}  // namespace
