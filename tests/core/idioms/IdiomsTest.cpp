/*
 * Checks small helpers that the rest of the game leans on: texts for times and coins, the gate
 * that busy flags close, the single set of managers, layer slots and the check of records at load.
 * Most tests build a little scene from text and compare what the helpers then report. Some call
 * boot() first and others do without it, because the managers' presence changes the result.
 */
#include "core/idioms/Idioms.h"
#include "core/records/DataRef.h"
#include "core/state/InfoPlayerQX.h"
#include "tests/support/GameTest.h"

using namespace QX::Generics;
using IdiomsTest = GameTest;

TEST_F(IdiomsTest, FiguresAreWrittenAsPlayersReadThem) {
    EXPECT_EQ(timeText(0), "00:00.000");
    // 61'054 ms is one minute, one second and 54 ms. The milliseconds keep three digits.
    EXPECT_EQ(timeText(61'054), "01:01.054");
    // Digits are grouped in threes from the right and the minus sign is not counted, so -100 gets
    // no space but -1000 does.
    for (const auto& [coins, text] : std::vector<std::pair<int, std::string>>{
             {999, "999"}, {12'345, "12 345"}, {1'000'000, "1 000 000"}, {-100, "-100"}, {-1000, "-1 000"}}) {
        EXPECT_EQ(coinText(coins), text);
    }
}

TEST_F(IdiomsTest, EachBusyFlagClosesTheGateUnlessItIsNotUsed) {
    // Adds a second check state that leaves out the sentence flag; the gate itself still heeds
    // that flag.
    boot({"Gate/InfoPlayerQX: {listCheckStates+: [{b_Use_IsSentenceInProcess: false}]}"});
    InfoPlayerQX& flags = the<InfoPlayerQX>();
    // Each flag is flipped and flipped back rather than set, so the loop needs no knowledge of
    // which value means idle.
    for (bool* flag : {&flags.b_IsSentenceInProcess, &flags.b_ProcessToDisplayNewPageInProgress,
                       &flags.b_IsPageCustomPartInProcess, &flags.b_IsAvailableToDoSomething}) {
        EXPECT_TRUE(isGateOpen());
        *flag = !*flag;
        EXPECT_FALSE(isGateOpen());
        EXPECT_EQ(flags.returnCheckState(1), flag == &flags.b_IsSentenceInProcess);
        *flag = !*flag;
    }
}

TEST_F(IdiomsTest, ASecondSetOfManagersRemovesItself) {
    boot();
    const Ref<DataRef> first = DataRef::instance;
    const Ref<SceneObject> second = build("- use: core/all_scenes");
    frames();
    // The reference turns false once its object is destroyed, which shows that the newcomer went
    // and not the first set.
    EXPECT_FALSE(second);
    EXPECT_TRUE(first && DataRef::instance == first);
}

TEST_F(IdiomsTest, LayerSlotsFollowTheLayerList) {
    // Without the managers there is no layer list to look in, so the object stays on layer 0.
    const SceneObject& alone = build("- LayerSelector: {layerName: Boundary}");
    frames();
    EXPECT_EQ(alone.layer, 0);

    boot();
    const SceneObject& selected = build("- LayerSelector: {layerName: 8}");
    frames();
    EXPECT_EQ(selected.layer, layerNamed("Boundary"));
    EXPECT_EQ(maskOf({kVehicleSlot, kFirstShowroomSlot}),
              LayerMask::of(layerNamed("Aircraft")) | LayerMask::of(layerNamed("Showroom")));
    EXPECT_NE(buildError("- LayerSelector: {layerName: Nowhere}"), "");
}

TEST_F(IdiomsTest, RecordsThatNameAMissingRowAreAnErrorAtLoad) {
    // Track 0 exists and 99 does not; the message must name the bad row.
    const std::string error = buildError(R"(
- use: core/all_scenes
  Records/DataRef: {arcadeModeData: {customTrackList: [0, 99]}})");
    EXPECT_NE(error.find("track 99"), std::string::npos) << error;
}
