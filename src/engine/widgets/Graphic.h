#pragma once

#include "engine/render/Material.h"
#include "engine/widgets/Widget.h"

/// Base of the widgets that show something in their node's rectangle.
class Graphic : public Widget {
public:
    Color color;
    Material material;
    /// Whether taps stop here, as they must on a panel. Controls take taps without it.
    bool takesTaps = false;

protected:
    /// Where and how to paint, with everything that was handed down worked in.
    struct Brush {
        DrawList& list;
        Affine toScreen;
        Material material;
        float alpha;

        Color faded(Color color) const { return color.withAlpha(color.a * alpha); }
    };

private:
    virtual void paint(const Brush& brush) const = 0;

    bool isTapTarget() const final { return takesTaps; }
    void draw(DrawList& list, const WidgetContext& context) const final {
        Brush brush{list, context.squeeze * node().toWorld(), material, context.alpha};
        if (context.grey)
            brush.material.grey = 1;
        paint(brush);
    }
};
BOOST_DESCRIBE_STRUCT(Graphic, (Widget), (color, material, takesTaps))
