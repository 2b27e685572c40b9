/*
 * Walks a tree of rectangles from the top down and rebuilds the layouts whose stamp has changed. A
 * rectangle with a group or a fitter, not itself placed by a group, is the root of a layout. For
 * each axis, the rebuild fits sizes from the inside out and then arranges from the outside in. A
 * rectangle is rebuilt before it is placed and before its size is handed to its children, so they
 * work from current values.
 */
#include "engine/canvas/layout/Layout.h"

#include <algorithm>

#include "engine/canvas/layout/ContentSizeFitter.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/LayoutGroup.h"

namespace driftline {
namespace {

/// In the order of the components. The first is found through the object's cache, since a cast costs a string
/// compare per base class and most rectangles hold no widget at all.
void ForEachWidget(const RectTransform& rectangle, auto visit) {
    Widget* first = rectangle.GetComponent<Widget>();
    if (!first) return;
    const auto& components = rectangle.Object().Components();
    auto component = std::ranges::find(components, first, [](const auto& each) { return each.get(); });
    if (first->IsEnabled()) visit(*first);
    while (++component != components.end()) {
        auto* widget = dynamic_cast<Widget*>(component->get());
        if (widget && widget->IsEnabled()) visit(*widget);
    }
}

void Stamp(RectTransform& rectangle, LayoutStamp& stamp) {
    // The address is included so that a child exchanged for another of equal size still counts as
    // a change.
    stamp.Add(&rectangle, rectangle.Size());
    ForEachWidget(rectangle, [&](Widget& widget) { widget.StampLayout(stamp); });
    const LayoutGroup* group = EnabledComponent<LayoutGroup>(rectangle.Object());
    if (!group) return;
    group->ForEachLayoutChild([&](RectTransform& child) {
        // Position and pivot are stamped here, for children only. Moving the root itself thus
        // forces no rebuild, while moving a child out of its slot does.
        stamp.Add(child.anchoredPosition, child.pivot);
        Stamp(child, stamp);
    });
}

LayoutStamp StampOf(RectTransform& rectangle) {
    LayoutStamp stamp;
    Stamp(rectangle, stamp);
    return stamp;
}

void Fit(RectTransform& rectangle, Axis axis) {
    if (auto* fitter = EnabledComponent<ContentSizeFitter>(rectangle.Object())) fitter->Fit(axis);
}

/// Innermost first, since a group measures its children by their fitted sizes.
void FitAll(RectTransform& rectangle, Axis axis) {
    if (const auto* group = EnabledComponent<LayoutGroup>(rectangle.Object())) {
        for (RectTransform* child : group->LayoutChildren()) FitAll(*child, axis);
    }
    Fit(rectangle, axis);
}

void ArrangeAll(RectTransform& rectangle, Axis axis) {
    auto* group = EnabledComponent<LayoutGroup>(rectangle.Object());
    if (!group) return;
    group->Arrange(axis);
    // Children follow their group because Arrange may resize them, and an inner group must divide
    // its new size.
    for (RectTransform* child : group->LayoutChildren()) ArrangeAll(*child, axis);
}

bool RebuildIfChanged(RectTransform& root) {
    if (StampOf(root) == root.lastLayout) return false;
    // Widths come first: the height of wrapped text depends on them.
    for (const Axis axis : {kHorizontal, kVertical}) {
        FitAll(root, axis);
        ArrangeAll(root, axis);
    }
    // The rebuild changes sizes and positions that are part of the stamp, so it is taken anew.
    // Keeping the earlier one would make the next call see a change that the layout itself had
    // made.
    root.lastLayout = StampOf(root);
    return true;
}

/// The parent rectangle and its size, which no rebuild below it changes.
struct Parent {
    const RectTransform& rectangle;
    Vector2 size;
};

int RebuildTree(RectTransform& rectangle, bool isPlacedByGroup, const Parent* parent) {
    const bool isGroup = EnabledComponent<LayoutGroup>(rectangle.Object());
    // A nested group or fitter that a group places is no root, as the outer rebuild already
    // reaches it through FitAll and ArrangeAll.
    const bool isRoot = !isPlacedByGroup && (isGroup || EnabledComponent<ContentSizeFitter>(rectangle.Object()));
    int rebuilt = isRoot && RebuildIfChanged(rectangle);
    parent ? rectangle.PlaceObjectIn(parent->rectangle, parent->size) : rectangle.PlaceObject();
    const Parent self{rectangle, parent ? rectangle.SizeIn(parent->size) : rectangle.Size()};
    for (const auto& child : rectangle.Object().Children()) {
        // An inactive child, or one without a rectangle, is skipped together with everything below
        // it.
        auto* inner = child->IsActiveSelf() ? child->GetComponent<RectTransform>() : nullptr;
        if (inner) rebuilt += RebuildTree(*inner, isGroup && !LayoutElement::IsIgnored(*child), &self);
    }
    return rebuilt;
}

}  // namespace

LayoutSize MeasureLayout(RectTransform& rectangle, Axis axis) {
    LayoutSize size;
    ForEachWidget(rectangle, [&](Widget& widget) {
        const LayoutSize own = widget.Measure(axis);
        size = {std::max(size.min, own.min), std::max(size.preferred, own.preferred),
                std::max(size.flexible, own.flexible)};
    });
    // The element comes after the widgets' maximum, so it can lower a size as well as raise it.
    if (const auto* element = EnabledComponent<LayoutElement>(rectangle.Object())) element->Overrule(size, axis);
    // Preferred never falls below the minimum: 80 and 50 give a preferred size of 80.
    size.preferred = std::max(size.preferred, size.min);
    return size;
}

int RebuildLayout(RectTransform& rectangle) {
    return RebuildTree(rectangle, false, nullptr);
}

}  // namespace driftline
