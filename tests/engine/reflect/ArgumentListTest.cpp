/*
 * Calls a method from an event written in scene text with an argument list, on a copy of the
 * object that holds it.
 */
#include "engine/reflect/ArgumentList.h"
#include "tests/support/WorldTest.h"

namespace {

class Mover : public Component {
public:
    SceneEvent<> go;

    void lift(Ref<SceneObject> load, float height) const { load->setLocalPosition(kUp * height); }
};

REGISTER(Mover) {
    FIELDS(go);
    METHODS_WITH_LIST(lift);
}

using ArgumentListTest = WorldTest;

TEST_F(ArgumentListTest, ACopyPassesItsOwnObjectsAndAShortListIsAnError) {
    SceneObject& original = build("[{Mover: {go: ['Mover.lift([Load, 3])']}, children: [{name: Load}]}]");
    SceneObject& copy = instantiate(original);
    // `Load` in the copy's list means the copy's own child, so the original's stays at 0.
    copy.get<Mover>()->go.raise();
    EXPECT_EQ(copy.child(0).localPosition().y, 3);
    EXPECT_EQ(original.child(0).localPosition().y, 0);
    EXPECT_EQ(buildError("- Mover: {go: ['Mover.lift([.])']}"), "test:1: expected 2 arguments");
}

}  // namespace
