/*
 * Reports which texts and controls are in sight, by walking the live elements in drawing order.
 * Both queries bring the layout up to date first and share the same test of sight: visible, not
 * scaled to nothing, and with the middle inside the masks and the screen. Texts behind an opaque
 * image are dropped, whereas covered controls stay in the result and are marked.
 */
#include "engine/ui/events/ScreenQuery.h"

#include "engine/scene/World.h"
#include "engine/ui/Ui.h"
#include "engine/ui/events/HitTest.h"

namespace engine {

namespace {

bool isInSight(const Element& element) {
    const Bounds2 box = element.screenBounds();
    const Vec3 scale = element.object().scale();
    return scale.x != 0 && scale.y != 0 && groupStateOf(element.object()).isVisible() &&
           isUnmasked(element.object(), box.centre());
}

bool isReadable(const Text& text) {
    return text.isLive() && !text.text.empty() && text.color.a > 0 && isInSight(text);
}

bool hides(const Element& cover, const Text& text) {
    const auto* image = dynamic_cast<const Image*>(&cover);
    if (!image || !image->isOpaque()) return false;
    // The box is shrunk a little, so that a panel ending level with the text still hides it. A
    // single image has to hold both corners: two panels that each cover one half do not hide the
    // text together.
    const Bounds2 box = text.screenBounds().grown(-1);
    return image->contains(box.min) && image->contains(box.max) && groupStateOf(image->object()).alpha >= 1 &&
           isUnmasked(image->object(), box.centre());
}

std::vector<Element*> elementsInDrawingOrder() {
    // Bounds are read from here on, so the layout has to be current.
    updateLayout();
    std::vector<Element*> elements = LiveList<Element>::all();
    // Elements of the same object keep their order and stay side by side, which `visibleControls`
    // relies on.
    std::ranges::stable_sort(elements, [](auto* a, auto* b) { return isDrawnBefore(a->object(), b->object()); });
    return elements;
}

bool takesInput(const SceneObject& object) {
    return object.get<PointerHandler>() || object.get<DragHandler>();
}

std::string labelOf(const SceneObject& object) {
    // The first text inside a list would belong to one of its items, not to the list.
    if (object.get<ScrollView>()) return {};
    for (const Ref<Text>& text : object.getAllInChildren<Text>()) {
        if (isReadable(*text)) return text->plainText();
    }
    return {};
}

VisibleControl describe(const Element& element) {
    SceneObject& object = element.object();
    const Ref<Control> control = object.get<Control>();
    // The values follow the order of the fields in `VisibleControl`. Several neighbours are bools,
    // so a swap would still compile.
    return {object,
            labelOf(object),
            element.screenBounds().centre(),
            isCovered(element),
            control ? control->isUsable() : groupStateOf(object).interactable,
            control && control->isHeldBack(),
            eventSystem().selected().get() == &object};
}

}  // namespace

std::vector<std::string> visibleTexts() {
    std::vector<std::string> texts;
    const std::vector<Element*> elements = elementsInDrawingOrder();
    for (auto next = elements.begin(); next != elements.end(); ++next) {
        const auto* text = dynamic_cast<const Text*>(*next);
        if (!text || !isReadable(*text)) continue;
        const auto isOver = [text](const Element* later) { return hides(*later, *text); };
        // The search starts at the text, since what is drawn earlier lies behind it.
        if (std::none_of(next, elements.end(), isOver)) texts.push_back(text->plainText());
    }
    return texts;
}

std::vector<VisibleControl> visibleControls() {
    std::vector<VisibleControl> controls;
    for (const Element* element : elementsInDrawingOrder()) {
        // An object with several elements is listed once: its elements are neighbours, so a look
        // at the last entry is enough.
        const bool isListed = !controls.empty() && controls.back().object.get() == &element->object();
        if (isListed || !element->stopsPointer() || !takesInput(element->object())) continue;
        if (isInSight(*element)) controls.push_back(describe(*element));
    }
    return controls;
}

}  // namespace engine
