#pragma once

#include <optional>

#include "engine/ui/layout/Widget.h"

namespace engine {

class Painter;

/// Something that occupies a widget's rectangle, where it may be drawn and may stop the pointer.
class Element : public Component {
public:
    /// Whether the pointer stops here. Left out: controls and visible panels stop it, pictures and texts do not.
    std::optional<bool> blocks;

    /// Its object's widget, or the nearest one above. Empty outside a canvas.
    Ref<Widget> widget() const;
    Bounds2 bounds() const;
    /// The upright box around it, in pixels.
    Bounds2 screenBounds() const;
    Vec2 toLocal(Vec2 screenPoint) const;
    bool contains(Vec2 screenPoint) const;
    bool stopsPointer() const { return blocks ? *blocks : blocksByDefault(); }

    /// Changes how all that its object and the children draw will look, without moving anything.
    virtual void applyLook(Painter& /*painter*/) const {}
    /// Called in the order of the object's components, before its children are drawn.
    virtual void paint(Painter& /*painter*/) {}

protected:
    void onEnable() override;
    void onDisable() override;
    virtual bool blocksByDefault() const { return true; }

private:
    mutable Ref<Widget> widget_;
    mutable Ref<SceneObject> foundUnder_;
};

/// Hides whatever its children draw outside its rectangle, and keeps the pointer from reaching it.
class Mask : public Element {
public:
    void paint(Painter& painter) override;

protected:
    bool blocksByDefault() const override { return false; }
};

}  // namespace engine
