#pragma once

#include <vector>

#include "engine/canvas/Anchor.h"
#include "engine/canvas/ScrollView.h"
#include "engine/scene/Template.h"

namespace vx {

/// What a RecyclingList shows. A component implements it.
class ListSource {
public:
    virtual int GetItemCount() = 0;
    /// Makes a cell show the item of that index.
    virtual void SetCell(Object& cell, int index) = 0;
    /// Brings a cell up to date with the item that it shows.
    virtual void RefreshCell(Object& cell) = 0;

protected:
    ~ListSource() = default;
};

/// A vertical list or grid of any length that is shown with one screenful of cells. It makes its own content object.
class RecyclingList final : public ScrollView {
public:
    /// Its RectTransform gives the size of a cell. One that stretches sideways shares the width among the columns.
    Template<RectTransform> cell;
    int columns = 1;
    Vec2 spacing{0};
    Insets padding;

    void Describe(Fields& f) override;
    void Validate() const override;
    void OnFilled(const Component* original) override;

    /// Makes every cell that it will ever need and fills those in view, inside this call and while hidden too.
    void Initialize(ListSource& source);
    bool HasSource() const { return static_cast<bool>(_source); }
    /// Asks for the count again and fills the cells anew, from the top.
    void Reload();
    /// Has the source refresh the cells in view.
    void RefreshCells();
    /// All of them, hidden ones included. After a reload the first shows item 0.
    const std::vector<Ref<Object>>& Cells() const { return _cells; }
    /// The cell that shows an item, or null when that is out of view.
    Object* CellOf(int index) const;

private:
    static constexpr int UNUSED = -1;

    void OnScrolled() override;
    ListSource& Source() const;
    float RowStep() const;
    void MakeCells();
    void PlaceCell(Object& object, int index) const;

    Ref<Component> _source;
    int _count = 0;
    std::vector<Ref<Object>> _cells;
    /// The item in each cell. Item i always goes to cell i modulo their number.
    std::vector<int> _shown;
};

}  // namespace vx
