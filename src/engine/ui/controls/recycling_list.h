#pragma once

#include <map>
#include <vector>

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/insets.h"

namespace engine {

class RecyclingList;

// Base of the component at the root of a row's template. A cell may be given any other index at any time.
class RecyclingCell : public Component {
public:
    int DataIndex() const { return _dataIndex; }
    // Redraws the cell from the data that it has.
    virtual void RefreshCellView() {}

private:
    friend class RecyclingList;

    int _dataIndex = -1;
    Ref<SceneObject> _template;
};

// Tells a recycling list what its rows are.
class IRecyclingListSource {
public:
    virtual ~IRecyclingListSource() = default;

    virtual int GetCellCount() = 0;
    // Along the list.
    virtual float GetCellSize(int index) = 0;
    // Takes a cell with RecyclingList::TakeCell and binds it to that row's data.
    virtual Ref<RecyclingCell> GetCellView(RecyclingList& list, int index) = 0;
};

// A scroll view that has objects only for the rows in sight, and uses them again as it scrolls. Rows may come from
// several templates. It sizes and anchors its content itself, and stretches each row across it.
class RecyclingList : public ScrollView {
public:
    void Describe(Fields& f) override;

    // Nothing shows until the next reload.
    void SetSource(Ref<IRecyclingListSource> source) { _source = std::move(source); }
    // Asks the source for all rows anew, and jumps to that share of the scroll size.
    void ReloadData(float normalizedPosition = 0);
    void RefreshActiveCellViews();
    // In the order of their rows.
    std::vector<Ref<RecyclingCell>> ActiveCells() const;

    // For the source: an active cell of that template, spare or new.
    Ref<RecyclingCell> TakeCell(SceneObject& original);
    template <std::derived_from<RecyclingCell> T>
    Ref<T> TakeCell(const Ref<T>& original) {
        return TakeCell(original->Object()).template As<T>();
    }

    float Spacing = 0;
    Insets Padding;

private:
    // Measured from the top or left end of the content.
    struct Row {
        float Start;
        float End;
    };

    void OnViewChanged() override;
    void RecycleOutside(int first, int end);
    void Show(int index);
    // Stretches the transform across its parent, inside `margins`, and puts it at that row along it.
    void Place(Transform& transform, const Row& row, const Insets& margins) const;

    Ref<IRecyclingListSource> _source;
    std::vector<Row> _rows;
    std::map<int, Ref<RecyclingCell>> _active;
    std::vector<Ref<RecyclingCell>> _spare;
};

}  // namespace engine
