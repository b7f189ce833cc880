/*
 * Drives the track carousel over lists of different lengths and checks each visible square against
 * the entry it should show. offerTracks fills the list and builds the page, Init places the
 * squares, a move starts a slide, and settle must wait for its end before expectCentredOn reads
 * positions. The last tests cover the medal picture and the choice between records and difficulty
 * on a page.
 */
#include "core/modes/GameModeArcade.h"
#include "core/modes/GameModeChampionship.h"
#include "core/modes/GameModeGlobal.h"
#include "core/text/CurrentText.h"
#include "engine/ui/graphics/Image.h"
#include "menus/carousel/ArcadeTTAssisstant.h"
#include "menus/carousel/SlideShow.h"
#include "menus/carousel/SlideShowSource.h"
#include "menus/carousel/SquareParts.h"
#include "tests/menus/ClubTest.h"

namespace {

// Distance between the centres of neighbouring squares, used to turn a position back into an entry
// number.
constexpr float kSlotWidth = 450;

class CarouselTest : public ClubTest {
protected:
    /// A carousel of the four tracks in a custom order of that length.
    SlideShow& offerTracks(int count) {
        ArcadeModeData& arcade = *DataRef::instance->arcadeModeData;
        // With this off the entries come from customTrackList. Tracks are appended to it, so a
        // second call in one test would lengthen the list.
        arcade.bDisplayTrackUsingTrackListOrder = false;
        for (int i = 0; i < count; ++i) arcade.customTrackList.push_back(trackAt(i));
        build(
            "- {use: ui/canvas, children: [{use: club/carousel/carousel, with: {source: QXAssistantSlideShowArcadeTT, "
            "choose: []}}]}");
        return the<SlideShow>();
    }

    // Gives 0, 3, 2, 1, then 1, 0, 3, 2, then 2, 1, 0, 3. The shift after every four entries
    // matters: with a plain cycle of four, a square that is wrong by four entries would still show
    // the right track.
    static int trackAt(int position) { return (position * 3 + position / 4) % 4; }

    static void settle(const SlideShow& carousel) {
        // A failed ASSERT leaves only this function, so the caller goes on with its own checks.
        ASSERT_TRUE(runUntil([&] { return carousel.bMoveAvailable; }));
        run(0.2F);
    }

    /// Each square stands where its entry belongs and shows it, and only the middle one is enlarged.
    static void expectCentredOn(const SlideShow& carousel, int selection) {
        SCOPED_TRACE(selection);
        EXPECT_EQ(GameModeArcade::instance->currentSelection, selection);
        EXPECT_EQ(GameModeGlobal::instance->currentSelectedTrack, trackRecords()[trackAt(selection)].sceneName);
        std::vector<int> shown;
        for (const Ref<SceneObject>& square : carousel.listSquare) {
            if (!square->isActive()) continue;
            // The middle square is at x = 0. One at x = -900 stands two slots to the left and must
            // show entry selection - 2. Rounding absorbs small deviations.
            const int entry = selection + static_cast<int>(std::lround(square->localPosition().x / kSlotWidth));
            shown.push_back(entry);
            EXPECT_EQ(square->find("Card/Title")->get<Text>()->text, trackRecords()[trackAt(entry)].name().text());
            // Tracks 0 and 1 are open, and 2 and 3 carry the lock.
            EXPECT_EQ(square->find("Card/Art/Lock")->isActive(), trackAt(entry) >= 2);
            EXPECT_EQ(square->find("Card")->localScale().x > 0.9F, entry == selection);
        }
        const int count = carousel.howManyEntries;
        // Seven squares at most are visible, and the row stops at the ends of the list. With 20
        // entries, selection 10 shows 7 to 13, but selection 18 shows 13 to 19. First and last are
        // taken in the order of listSquare, which therefore has to run from left to right even
        // after slides.
        ASSERT_EQ(countOf(shown), std::min(count, 7));
        EXPECT_EQ(shown.front(), std::clamp(selection - 3, 0, std::max(count - 7, 0)));
        EXPECT_EQ(shown.back(), shown.front() + countOf(shown) - 1);
    }
};

class CarouselOfLength : public CarouselTest, public testing::WithParamInterface<int> {};

TEST_P(CarouselOfLength, SlidesToEachEndAndNoFurther) {
    const int last = GetParam() - 1;
    SlideShow& carousel = offerTracks(GetParam());
    carousel.Init();
    // Goes one step past the last entry, where the selection must stay. The way back likewise
    // tries one step below 0.
    for (int step = 1; step <= last + 1; ++step) {
        carousel.MoveRight();
        carousel.MoveRight();  // ignored while it slides
        settle(carousel);
        expectCentredOn(carousel, std::min(step, last));
    }
    for (int step = last - 1; step >= -1; --step) {
        carousel.MoveLeft();
        settle(carousel);
        expectCentredOn(carousel, std::max(step, 0));
    }
}

TEST_P(CarouselOfLength, OpensOnAnyStoredSelection) {
    SlideShow& carousel = offerTracks(GetParam());
    for (int selection = 0; selection < GetParam(); ++selection) {
        // Init reads the stored selection, so it must be set first. The same carousel is opened
        // again and again, so Init must also clear what the previous opening left.
        GameModeArcade::instance->currentSelection = selection;
        carousel.Init();
        settle(carousel);
        expectCentredOn(carousel, selection);
        EXPECT_EQ(the<SlideShowSource>().IsTrackAvailable(), trackAt(selection) < 2);
    }
}

// Fewer entries than the seven visible squares, exactly as many, and more, where the squares have
// to be reused.
INSTANTIATE_TEST_SUITE_P(Entries, CarouselOfLength, testing::Values(4, 7, 20));

TEST_F(CarouselTest, RecoversFromBeingHiddenDuringASlide) {
    SlideShow& carousel = offerTracks(20);
    carousel.Init();
    carousel.MoveRight();
    // Four frames are too few to finish the slide, so hiding interrupts it. The interrupted move
    // still counts, and Init must allow moves again: the next one then ends on 2.
    frames(4);
    carousel.object().setActive(false);
    carousel.Init();
    carousel.object().setActive(true);
    carousel.MoveRight();
    settle(carousel);
    expectCentredOn(carousel, 2);
}

TEST_F(CarouselTest, AMedalShowsForThePodiumOnly) {
    build("- {Image: {}, Widget: {}, SlideShowMedal: {im: ., listMedal: [~, medal_gold, medal_silver, medal_bronze]}}");
    SlideShowMedal& medal = the<SlideShowMedal>();
    // Pairs a rank with its index in listMedal. Ranks count from 0 and entry 0 is the empty
    // picture, so rank 0 gives 1, gold, and rank 1 gives 2, silver. Rank 3 and a race that was not
    // finished both fall back to 0.
    for (const auto& [rank, picture] : {std::pair{1, 2}, {3, 0}, {0, 1}, {GameModeChampionship::kNeverFinished, 0}}) {
        medal.showRank(rank);
        EXPECT_TRUE(medal.im->picture == medal.listMedal[picture]) << rank;
    }
}

TEST_F(CarouselTest, OnlyALoneTimeTrialOffersRecordsInsteadOfADifficulty) {
    build(R"(
- {name: Records}
- {name: Difficulty}
- {name: Level, Widget: {}, Text: {}, CurrentText: {}}
- {name: Page, ArcadeTTAssisstant: {objLeaderboardButton: /Records, objDifficulty: /Difficulty, txtDifficulty: /Level}}
)");
    struct Case {
        int players, mode;
        bool offersRecords;
    };
    menuSelection().currentDifficulty = 2;
    // Records need one player and time trial together. Each of the other two cases breaks one of
    // these conditions.
    for (const Case& page :
         {Case{1, GameMode::kTimeTrial, true}, {2, GameMode::kTimeTrial, false}, {1, GameMode::kArcade, false}}) {
        SCOPED_TRACE(page.players);
        menuSelection().HowManyPlayer = page.players;
        menuSelection().currentGameMode = page.mode;
        // Emptied before each case, so that a word left from an earlier case cannot pass for the
        // result of this one.
        at("Level").get<CurrentText>()->showString("");
        the<ArcadeTTAssisstant>().InitDependingMode();
        EXPECT_EQ(at("Records").isActive(), page.offersRecords);
        EXPECT_EQ(at("Difficulty").isActive(), !page.offersRecords);
        EXPECT_EQ(textAt("Level"), page.offersRecords ? "" : "Hard");
    }
}

}  // namespace
