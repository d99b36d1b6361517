/*
 * Shows a long list with a fixed set of cells that are refilled as it scrolls. `Reload` sizes the
 * content for all items, makes the cells and marks them unused, so that `OnScrolled` fills them
 * anew. `OnScrolled` works out which items are in view and gives each cell its item by index
 * modulo the number of cells. It calls the source only for cells whose item changed, so a source
 * has to announce other changes through `RefreshCells` or `Reload`.
 */
#include "engine/canvas/RecyclingList.h"

#include "engine/canvas/RectTransform.h"
#include "engine/fields/Fields.h"

namespace vx {
namespace {

/// The height of the tallest screen, in reference pixels, so that resizing the window needs no new cells.
constexpr float TALLEST_VIEW = 2520;

}  // namespace

VX_REGISTER(RecyclingList);

void RecyclingList::Describe(Fields& f) {
    ScrollView::Describe(f);
    f.Require("cell", cell);
    f.Add("columns", columns);
    f.Add("spacing", spacing);
    f.Add("padding", padding);
}

void RecyclingList::Validate() const {
    ScrollView::Validate();
    Expect(columns > 0 && axis == ScrollAxis::Vertical, "must be vertical and have a column");
    Expect(cell->Size().y > 0, "the cell needs a height");
}

void RecyclingList::OnFilled(const Component* original) {
    ScrollView::OnFilled(original);
    if (content) return;
    Object& holder = Object::Create("Content", &GetObject());
    holder.layer = GetObject().layer;
    content = RectTransform::Of(holder);
    content->SetAnchors(AnchorArea(Anchor::TopEdge));
    // Held by its top edge, the content grows downwards when its height is set.
    content->SetPivot({0.5f, 1});
}

void RecyclingList::Initialize(ListSource& source) {
    // The cast throws `std::bad_cast` for a source that is not a component.
    _source = dynamic_cast<Component&>(source);
    Reload();
}

void RecyclingList::Reload() {
    _count = std::max(Source().GetItemCount(), 0);
    // Rounds up: 7 items in 3 columns take (7 + 2) / 3 = 3 rows. With cells 100 high and spacing
    // 10 they need 3 * 110 - 10 = 320, before padding.
    const int rows = (_count + columns - 1) / columns;
    content->SetHeight(std::max(rows * RowStep() - spacing.y, 0.0f) + padding.Total().y);
    MakeCells();
    _shown.assign(_cells.size(), UNUSED);
    ScrollToTop();
}

void RecyclingList::RefreshCells() {
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        if (_shown[i] != UNUSED) Source().RefreshCell(*_cells[i]);
    }
}

Object* RecyclingList::CellOf(int index) const {
    // A negative index is turned away first, since -1 would match an unused cell.
    const auto place = index < 0 ? _shown.end() : std::ranges::find(_shown, index);
    return place == _shown.end() ? nullptr : _cells[place - _shown.begin()].Get();
}

void RecyclingList::OnScrolled() {
    if (!HasSource()) return;
    // How far the first row's top lies above the view's top; negative while the list is pulled
    // down, hence the lower bounds below.
    const float hidden = BoundsOf(*content).max.y - LocalRect().max.y - padding.top;
    // With 2 columns, a row step of 100, a view 250 high and 120 hidden, `first` is 2 and `end` is
    // 8, so rows 1 to 3 are shown.
    const int first = std::max(FloorToInt(hidden / RowStep()), 0) * columns;
    const int end = std::min(std::max(CeilToInt((hidden + LocalRect().Size().y) / RowStep()), 1) * columns, _count);
    const int cellCount = static_cast<int>(_cells.size());
    // As many consecutive indices as there are cells, so each cell is visited exactly once.
    for (int index = first; index < first + cellCount; ++index) {
        Object& object = *_cells[index % cellCount];
        const int wanted = index < end ? index : UNUSED;
        const bool isNew = std::exchange(_shown[index % cellCount], wanted) != wanted;
        // Unwanted cells are switched off even if already marked unused, because after a reload
        // they may still be active.
        if (wanted == UNUSED || isNew) object.SetActive(wanted != UNUSED);
        if (wanted == UNUSED || !isNew) continue;
        PlaceCell(object, index);
        Source().SetCell(object, index);
    }
}

ListSource& RecyclingList::Source() const {
    return dynamic_cast<ListSource&>(*_source);
}

float RecyclingList::RowStep() const {
    // At least 1, because rows are found by dividing by it and a negative spacing could cancel the
    // height.
    return std::max(cell->Size().y + spacing.y, 1.0f);
}

void RecyclingList::MakeCells() {
    // The extra row is for a view that cuts through a row at both ends. For a view of 2520 and a
    // step of 100 that makes 26 + 1 rows.
    const int rows = CeilToInt(std::max(LocalRect().Size().y, TALLEST_VIEW) / RowStep()) + 1;
    while (std::ssize(_cells) < static_cast<std::ptrdiff_t>(rows) * columns)
        _cells.emplace_back(cell.Instantiate(&content->GetObject()).GetObject());
}

void RecyclingList::PlaceCell(Object& object, int index) const {
    // Anchored so that the cell stays right when the list gets wider.
    const bool shares = cell->Anchors().Size().x > 0;
    const auto column = static_cast<float>(index % columns);
    const auto count = static_cast<float>(columns);
    auto& transform = object.Require<RectTransform>();
    transform.SetAnchors(shares ? Rect{{column / count, 1}, {(column + 1) / count, 1}} : AnchorArea(Anchor::Top));

    const Rect room = padding.Shrink(content->LocalRect());
    // Each column but the last is followed by a gap: a room of 320 with 3 columns and spacing 10
    // gives (320 + 10) / 3 - 10 = 100.
    const Vec2 size(shares ? (room.Size().x + spacing.x) / count - spacing.x : cell->Size().x, cell->Size().y);
    const int row = index / columns;
    const Vec2 center(room.Center().x + (column - (count - 1) / 2) * (size.x + spacing.x),
                      room.max.y - static_cast<float>(row) * RowStep() - size.y / 2);
    // Comes after `SetAnchors`, since `Cover` derives position and size delta from the anchors in
    // force.
    transform.Cover({center - size / 2.0f, center + size / 2.0f});
}

}  // namespace vx
