#include "core/text/CurrentText.h"
#include "engine/platform/Launch.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Hierarchy.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Text.h"
#include "tests/support/WorldTest.h"

using namespace QX::Generics;

namespace {

/// Long enough for a mission to build its level and a menu to fill its lists.
constexpr float kSettleSeconds = 2;

/// The labels that a component's fields point at, in its bases' fields too: code writes into those.
void addWrittenLabels(const TypeInfo& type, void* component, std::vector<Ref<Text>>& labels) {
    for (const FieldInfo& field : type.fields) {
        void* value = field.locate(component);
        if (*field.type->id == typeid(Ref<Text>)) labels.push_back(*static_cast<Ref<Text>*>(value));
        if (*field.type->id == typeid(std::vector<Ref<Text>>)) {
            const auto& list = *static_cast<std::vector<Ref<Text>>*>(value);
            labels.insert(labels.end(), list.begin(), list.end());
        }
    }
    if (type.base) addWrittenLabels(TypeInfo::of(*type.base), type.toBase(component), labels);
}

void addWrittenLabels(const SceneObject& object, std::vector<Ref<Text>>& labels) {
    for (const auto& component : object.components()) {
        addWrittenLabels(TypeInfo::of(typeid(*component)), dynamic_cast<void*>(component.get()), labels);
    }
    for (const SceneObject* child : object.children()) addWrittenLabels(*child, labels);
}

/// A label that code writes and that also follows the language loses what code wrote at each change of language.
std::vector<std::string> labelsBlankedByALanguageChange() {
    std::vector<Ref<Text>> labels;
    for (const SceneObject* root : service<Hierarchy>().roots()) addWrittenLabels(*root, labels);
    std::vector<std::string> blanked;
    for (const Ref<Text>& label : labels) {
        const Ref<CurrentText> words = label ? label->object().get<CurrentText>() : nullptr;
        if (words && words->bUpdateDependingLanguage) blanked.push_back(label->object().path());
    }
    return blanked;
}

class WrittenLabelsTest : public WorldTest {};

TEST_F(WrittenLabelsTest, NoLabelThatCodeWritesFollowsTheLanguageInAnyScene) {
    const std::vector<std::string> names = scenes().buildOrder();
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        restart();
        openFirstScene(name);
        frames(static_cast<int>(kSettleSeconds / kFrame));
        EXPECT_EQ(labelsBlankedByALanguageChange(), std::vector<std::string>());
    }
}

}  // namespace
