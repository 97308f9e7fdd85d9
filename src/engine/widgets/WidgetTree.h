#pragma once

#include "engine/widgets/Widget.h"

/// The live widgets under enabled canvases, flattened in tree order. They are gathered again only after the active tree
/// has changed.
class WidgetTree {
public:
    struct Placed {
        Widget* widget;
        WidgetContext context;
    };

    /// Lets every widget lay out until none has more to do.
    void layOut();
    /// Back to front, and good until the next call. A node that lies well outside its mask is left out with everything
    /// below it.
    const std::vector<Placed>& inDrawOrder();

private:
    /// A node that has widgets.
    struct Entry {
        Node* node;
        std::size_t firstWidget, endWidget;
        std::size_t end;  ///< The first entry that is not below this one.
    };

    void refresh();
    void gather(Node& node, bool underCanvas);
    void place(std::size_t first, std::size_t end, const WidgetContext& inherited);

    std::vector<Entry> entries;
    std::vector<Widget*> widgets;
    std::vector<Placed> placed;
    unsigned revision = 0;
};
