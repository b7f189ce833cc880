/*
 * Draws the canvases that a pass covers, walking down the objects of each: an object's own
 * elements first, then its children over them. Position, scale and alpha travel down in the
 * painter's state, which `Saved` puts back on the way up. Clips that an element adds hold until
 * the object's children are done. Layout is brought up to date before the walk, as culling and
 * painting read the bounds.
 */
#include "engine/ui/paint/CanvasRenderer.h"

#include "engine/render/Overlays.h"
#include "engine/scene/Clock.h"
#include "engine/ui/Ui.h"
#include "engine/ui/paint/Painter.h"
#include "engine/ui/paint/Shapes.h"

namespace engine {

namespace {

/// In canvas units: how far shadows and outlines may reach past a rectangle.
constexpr float kOverhang = 48;
constexpr float kRingReach = 8;
constexpr float kRingWidth = 4.5F;
constexpr float kRingEdge = 1.5F;
constexpr float kRingRadius = 14;
// In radians a second, so that one pulse takes about 1.26 seconds.
constexpr double kRingPulseRate = 5;
constexpr Color kRingColor{1, 0.82F, 0.24F};
constexpr Color kRingPeakColor{1, 1, 0.85F};
constexpr Color kRingEdgeColor{0.04F, 0.1F, 0.2F, 0.7F};

template <class Function>
void forEachElement(const SceneObject& object, Function function) {
    for (const auto& component : object.components()) {
        if (auto* element = dynamic_cast<Element*>(component.get()); element && element->isLive()) function(*element);
    }
}

}  // namespace

CanvasRenderer::CanvasRenderer() {
    service<Overlays>().paint.subscribe(*this, &CanvasRenderer::paint);
}

// Defined here, where `Painter` is a complete type, as its `unique_ptr` needs.
CanvasRenderer::~CanvasRenderer() = default;

void CanvasRenderer::paint(const OverlayPass& pass) {
    // Made at the first paint, because it creates a texture and geometry, which need a graphics
    // context.
    if (!painter_) painter_ = std::make_unique<Painter>();
    updateLayout();
    focused_ = eventSystem().isUsingKeys() ? eventSystem().selectedControl() : nullptr;
    painter_->begin(pass.screenSize);
    // Must follow `begin`, which resets the state. The canvases inherit these four clip lines.
    painter_->clipTo({{}, pass.screenSize});
    for (const Canvas* canvas : Canvas::inDrawingOrder()) {
        if (pass.covers(canvas->sortOrder)) paintCanvas(*canvas);
    }
    painter_->flush();
}

void CanvasRenderer::paintCanvas(const Canvas& canvas) {
    const GroupState group = groupStateOf(canvas.object());
    if (!group.isVisible()) return;
    const Painter::Saved saved(*painter_);
    // Set, not combined with what is there: a canvas starts from its own place on the screen, even
    // when it lies under another. That is why `paintChild` stops at one and leaves it to the loop
    // in `paint`.
    painter_->state.origin = canvas.object().position();
    painter_->state.axes = glm::mat2(Canvas::scaleFactor());
    painter_->state.alpha = group.alpha;
    paintContents(canvas.object());
}

void CanvasRenderer::paintChild(const SceneObject& object) {
    if (!object.isActive() || object.get<Canvas>()) return;
    const Painter::Saved saved(*painter_);
    if (const Ref<CanvasGroup> group = object.get<CanvasGroup>(); group && group->isEnabled()) {
        painter_->state.alpha *= group->alpha;
    }
    painter_->enter(object);
    // A scale of 0 leaves no area to paint, and `clipBehind` needs the determinant's sign to find
    // the inner side.
    if (painter_->state.alpha > 0 && glm::determinant(painter_->state.axes) != 0) paintContents(object);
}

void CanvasRenderer::paintContents(const SceneObject& object) {
    // A pass of its own, so that what an element changes in the state holds for all the object's
    // elements, whatever their order, and for its children.
    forEachElement(object, [&](const Element& element) { element.applyLook(*painter_); });
    const std::size_t outerClips = painter_->state.clipCount;
    forEachElement(object, [&](Element& element) {
        // A mask that is out of sight still has to hide its children.
        const bool isMask = dynamic_cast<const Mask*>(&element) != nullptr;
        if (isMask || painter_->mayShow(element.bounds().grown(kOverhang))) element.paint(*painter_);
    });
    for (const SceneObject* child : object.children()) paintChild(*child);
    painter_->state.clipCount = outerClips;
    // Comes after the clips are dropped, so that a mask on the control does not cut its own ring.
    if (focused_ && &focused_->object() == &object) paintFocusRing(*focused_);
}

void CanvasRenderer::paintFocusRing(const Control& control) {
    const Ref<Image> image = control.object().get<Image>();
    const RoundedBox ring = RoundedBox{control.bounds(), image ? image->radius : kRingRadius}.grown(kRingReach);
    const auto pulse = static_cast<float>(std::sin(realTime() * kRingPulseRate) + 1) / 2;
    // Drawn first and 7.5 wide against 4.5, so that the bright ring over it leaves a dark rim.
    strokeRounded(*painter_, ring.grown(kRingEdge), kRingWidth + 2 * kRingEdge, Wash::flat(kRingEdgeColor));
    strokeRounded(*painter_, ring, kRingWidth, Wash::flat(lerp(kRingColor, kRingPeakColor, pulse)));
}

}  // namespace engine
