#pragma once

#include "engine/reflect/Asset.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Picture.h"

namespace engine {

struct Wash;

/// A picture tinted by `color` or, without one, a panel of that colour. Lengths are in canvas units.
class Image : public Graphic {
public:
    enum class Fit { contain, cover, stretch };
    /// The way that the shown part grows with `fillAmount`; the two radial ones start at the top.
    enum class Fill { right, left, up, down, clockwise, anticlockwise };

    Asset<Picture> picture;
    Fit fit = Fit::contain;
    /// Of the corners; half the shorter side or more makes a pill or a disc.
    float radius = 0;
    /// 0..1: how much lighter the top is, and darker the bottom.
    float shade = 0;
    /// The colour at the bottom, or at the right with `fadeSideways`.
    std::optional<Color> fadeTo;
    bool fadeSideways = false;
    float border = 0;
    Color borderColor;
    /// The height of a darker edge along the bottom, which makes a button stand out.
    float lip = 0;
    /// How far a soft shadow spreads; under an icon, how far its copy drops.
    float shadow = 0;
    Color shadowColor{0.02F, 0.07F, 0.16F, 0.4F};
    Fill fill = Fill::right;
    float fillAmount = 1;

    void setPicture(Asset<Picture> value) { picture = std::move(value); }
    void setFillAmount(float amount) { fillAmount = clamp01(amount); }
    /// A whole panel or backdrop picture through which nothing shows.
    bool isOpaque() const;
    void paint(Painter& painter) override;

protected:
    bool blocksByDefault() const override;

private:
    bool fillsItsRectangle() const;
    void paintWhole(Painter& painter) const;
    void paintPanel(Painter& painter) const;
    void paintPicture(Painter& painter) const;
    void paintRadially(Painter& painter) const;
    Bounds2 filledPart() const;
    Wash washOver(const Bounds2& box) const;
};

}  // namespace engine
