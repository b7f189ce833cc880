/*
 * Browses, buys and selects vehicles through the menu managers of one small scene, then reads the
 * results from its text children and from the models on the stands. SetUp builds that scene on top
 * of the booted persistent managers, and the tests then edit the shared vehicle rows before they
 * browse. A swap takes time, so the helpers wait for bActionAvailable to come back before anything
 * is read. The gauge cases reuse the same scene with a table of speeds.
 */
#include "core/idioms/Gate.h"
#include "core/idioms/LayerSlots.h"
#include "core/modes/InfoVehicle.h"
#include "engine/ui/layout/Widget.h"
#include "menus/garage/GarageAssistants.h"
#include "menus/garage/GarageManager.h"
#include "menus/garage/GarageTagPivot.h"
#include "menus/garage/GaugeScale.h"
#include "menus/selection/CarSelectionAssistant.h"
#include "menus/selection/CarSelectionManager.h"
#include "tests/menus/ClubTest.h"
#include "vehicles/aircraft/AircraftOutfit.h"

namespace {

// The managers find their outputs by path, so names such as /Count and /Refusal must match the
// children made in the second entry. Showroom id 0 is the stand checked after garage browsing, and
// id 1 the one checked after the selection.
constexpr char kPages[] = R"(
- {use: club/parts/showroom, with: $item, each: [{id: 0, workshop: 3, layer: Default}, {id: 1, workshop: 4, layer: Showroom}]}
- {name: $item, each: [Name, Count, Price, Own, Refusal, Choice, Place], Widget: {}, Text: {}, CurrentText: {}}
- name: Garage
  GarageBuyButtonAssistant: {}
  GarageManager:
    {VehicleName: /Name, HowManyVehicleAvailable: /Count, VehiclePrice: /Price, txtOwn: /Own, txtBuyInfo: /Refusal, grpBuyInfo: /Refusal,
     duration: 0.1, bActionAvailable: true, instantiateNewVehicleEvent: [GarageManager.InstantiateNewVehicle]}
- name: Selection
  CarSelectionManager: {carSelectionAssistantP1: ., grpP1: .}
  CarSelectionAssistant:
    {selectedPlayer: 1, VehicleName: /Choice, HowManyVehicleAvailable: /Place, duration: 0.1, bActionAvailable: true,
     instantiateNewVehicleEvent: [CarSelectionAssistant.InstantiateNewVehicle]}
- {name: Bar, Widget: {size: [330, 10]}, children: [{GaugeScale: {txtInfo: /Price}}]}
)";

class GarageTest : public ClubTest {
protected:
    void SetUp() override {
        ClubTest::SetUp();
        build(kPages);
    }

    // Direction 0 shows the current vehicle, while -1 and 1 step through the list. A failed ASSERT
    // leaves just this helper, so the calling test still goes on.
    static void browseGarage(int direction) {
        the<GarageManager>().DisplayNewVehicle(direction);
        ASSERT_TRUE(runUntil([] { return the<GarageManager>().bActionAvailable; }));
    }

    static void settleSelection() {
        ASSERT_TRUE(runUntil([] { return the<CarSelectionAssistant>().bActionAvailable; }));
        frames();
    }

    // The child count comes first: a second child would mean that the model of the previous swap
    // is still on the stand.
    static void expectOnStand(int stand, int vehicle) {
        const SceneObject& pivot = GarageTagPivot::withID(stand)->object();
        ASSERT_EQ(pivot.childCount(), 1);
        EXPECT_TRUE(pivot.getInChildren<QX::VYR::AircraftOutfit>()->type == vehicleRow(vehicle).type);
    }

    // The list holds vehicle ids in display order, and it needs the flag to take effect.
    static void orderVehicles(std::vector<int> order) {
        vehicleRecords().OrderUsingCustomList = true;
        vehicleRecords().customList = std::move(order);
    }
};

TEST_F(GarageTest, BrowsesInTheCustomOrderPastHiddenAircraft) {
    // With 2 hidden, the order 4, 0, 2, 1 shrinks to 4, 0, 1. Stepping back from 4 at 1/3
    // therefore wraps to 1 at 3/3, and the last step goes from 0 straight to 1.
    orderVehicles({4, 0, 2, 1});
    vehicleRow(2).bShow = false;
    for (const auto& [direction, vehicle, place] :
         {std::tuple{0, 4, "1/3"}, {-1, 1, "3/3"}, {-1, 0, "2/3"}, {1, 1, "3/3"}}) {
        browseGarage(direction);
        frames();
        EXPECT_EQ(textAt("Name"), vehicleRow(vehicle).name);
        EXPECT_EQ(textAt("Count"), place);
        expectOnStand(0, vehicle);
    }
}

TEST_F(GarageTest, SellsForTheExactPriceOnceAndSaves) {
    GarageBuyButtonAssistant& button = the<GarageBuyButtonAssistant>();
    browseGarage(0);
    // There is no wait here on purpose: the refusal has to arrive while the swap is still running.
    the<GarageManager>().DisplayNewVehicle(1);
    coins() = vehicleRow(1).cost - 1;
    EXPECT_FALSE(button.CheckIfConditions());
    button.WrongResult();
    EXPECT_EQ(textAt("Refusal"), "Not enough coins");
    run(1.5F);
    EXPECT_FALSE(at("Refusal").isActive());
    EXPECT_TRUE(the<GarageManager>().bActionAvailable) << "the refusal cut the swap short";

    // One more coin makes the balance equal to the price, which must be enough.
    ++coins();
    ASSERT_TRUE(button.CheckIfConditions());
    button.BuyVehicle();
    EXPECT_EQ(textAt("Own"), "Owned");
    // With the price in hand again, ownership alone can refuse a second sale. This refill stays in
    // memory, so the reboot brings back the 0 that the purchase left.
    coins() = vehicleRow(1).cost;
    EXPECT_FALSE(button.CheckIfConditions());
    reboot();
    EXPECT_EQ(coins(), 0);
    EXPECT_TRUE(vehicleRow(1).isUnlocked);
}

TEST_F(GarageTest, TheSelectionShowsWhatWillBeRaced) {
    orderVehicles({5, 4, 3, 2, 1, 0});
    vehicleRow(2).isUnlocked = vehicleRow(4).isUnlocked = true;
    vehicleRow(2).bShow = false;
    CarSelectionManager& selection = the<CarSelectionManager>();
    selection.EnterCarSelection();
    settleSelection();
    selection.PlayerOneLeft();
    selection.PlayerOneLeft();  // ignored during the swap
    settleSelection();
    EXPECT_EQ(textAt("Place"), "1/3");

    // A purchase moves the choice along the list.
    vehicleRow(5).isUnlocked = true;
    // Vehicle 5 stands before 4 in the custom order, so unlocking it moves 4 from 1/3 to 2/4. The
    // selection must follow the vehicle id and not the old place.
    selection.EnterCarSelection();
    settleSelection();
    EXPECT_EQ(textAt("Place"), "2/4");
    EXPECT_EQ(InfoVehicle::instance->listSelectedVehicles.at(0), 4);
    expectOnStand(1, 4);
    EXPECT_EQ(GarageTagPivot::withID(1)->shownModel()->find("Body/Model")->layer, kFirstShowroomSlot.layer());
}

TEST_F(GarageTest, WithNothingListedABrowseEndsAndOpensTheGate) {
    // Even with no vehicle to show, a browse must give bActionAvailable back, or the waits below
    // would time out.
    for (auto& row : InfoVehicle::instance->vehicleParametersInGameList) row.bShow = false;
    browseGarage(1);
    EXPECT_TRUE(isGateOpen());
    the<CarSelectionManager>().EnterCarSelection();
    the<CarSelectionManager>().PlayerOneRight();
    settleSelection();
    EXPECT_TRUE(isGateOpen());
}

struct GaugeCase {
    std::vector<float> speeds;  // of the first three aircraft; the rest are as the third
    bool isInverted;
    float width;
    std::string rating;
};

class GaugeTest : public GarageTest, public testing::WithParamInterface<GaugeCase> {};

TEST_P(GaugeTest, RatesTheAircraftWithinTheRangeOfAll) {
    // In the first case, 20 lies a third of the way from 10 to 40, and 130 a third of the way from
    // 30 to 330. In the inverted case the first speed is the lowest and earns the full 330. When
    // all speeds are equal at 0 the range has no width, and the bar and rating must both be 0.
    for (int id = 0; id < countOf(vehicleRecords().carParametersList); ++id)
        vehicleRow(id).speed = GetParam().speeds[std::min(id, 2)];
    the<GaugeScale>().bInvert = GetParam().isInverted;
    the<GaugeScale>().NewScaleUsingCarParams(1);
    run(0.5F);
    EXPECT_NEAR(at("Bar").get<Widget>()->size.x, GetParam().width, 0.01F);
    EXPECT_EQ(textAt("Price"), GetParam().rating);
}

INSTANTIATE_TEST_SUITE_P(Ranges, GaugeTest,
                         testing::Values(GaugeCase{{20, 10, 40}, false, 130, "2"},
                                         GaugeCase{{10, 20, 40}, true, 330, "5"}, GaugeCase{{0, 0, 0}, false, 0, "0"},
                                         GaugeCase{{0, 0, 0}, true, 0, "0"}));

}  // namespace
