#include "engine/ui/controls/recycling_list.h"

#include <algorithm>

#include "engine/core/fields.h"

namespace engine {

REGISTER_TYPE(RecyclingCell);
REGISTER_TYPE(RecyclingList);

void RecyclingList::Describe(Fields& f) {
    ScrollView::Describe(f);
    f("Spacing", Spacing)("Padding", Padding);
}

void RecyclingList::ReloadData(float normalizedPosition) {
    RecycleOutside(0, 0);
    _rows.clear();
    const bool isVertical = Direction() == Vertical;
    float length = isVertical ? Padding.Top : Padding.Left;
    const int count = _source ? _source->GetCellCount() : 0;
    for (int i = 0; i < count; ++i) {
        const float start = i > 0 ? length + Spacing : length;
        length = start + _source->GetCellSize(i);
        _rows.push_back({start, length});
    }
    Place(Content(), {0, length + (isVertical ? Padding.Bottom : Padding.Right)}, {});
    SetNormalizedPosition(normalizedPosition);
}

void RecyclingList::RefreshActiveCellViews() {
    for (const Ref<RecyclingCell>& cell : ActiveCells()) cell->RefreshCellView();
}

std::vector<Ref<RecyclingCell>> RecyclingList::ActiveCells() const {
    std::vector<Ref<RecyclingCell>> cells;
    for (const auto& [index, cell] : _active) {
        if (cell) cells.push_back(cell);
    }
    return cells;
}

Ref<RecyclingCell> RecyclingList::TakeCell(SceneObject& original) {
    const auto spare =
        std::ranges::find_if(_spare, [&](const auto& cell) { return cell && cell->_template == &original; });
    Ref<RecyclingCell> cell;
    if (spare != _spare.end()) {
        cell = *spare;
        _spare.erase(spare);
    } else {
        cell = Instantiate(original, Content().Object())->GetComponent<RecyclingCell>();
        cell->_template = original;
    }
    cell->Object().SetActive(true);
    return cell;
}

void RecyclingList::OnViewChanged() {
    if (!_source) return;
    const float from = ScrollPosition();
    const float to = from + Viewport().Size()[Direction()];
    const auto first = static_cast<int>(std::ranges::upper_bound(_rows, from, {}, &Row::End) - _rows.begin());
    const auto end = static_cast<int>(std::ranges::lower_bound(_rows, to, {}, &Row::Start) - _rows.begin());
    RecycleOutside(first, end);
    for (int index = first; index < end; ++index) {
        // The row counts as shown from here on, so a source that fails on it is not asked again in every frame.
        if (_active.try_emplace(index).second) Show(index);
    }
}

void RecyclingList::RecycleOutside(int first, int end) {
    std::erase_if(_active, [&](const auto& entry) {
        const auto& [index, cell] = entry;
        if (index >= first && index < end) return false;
        if (cell) {
            cell->Object().SetActive(false);
            _spare.push_back(cell);
        }
        return true;
    });
}

void RecyclingList::Show(int index) {
    const Ref<RecyclingCell> cell = _source->GetCellView(*this, index);
    cell->_dataIndex = index;
    _active[index] = cell;
    Place(cell->GetTransform(), _rows[static_cast<std::size_t>(index)], Padding);
}

void RecyclingList::Place(Transform& transform, const Row& row, const Insets& margins) const {
    if (Direction() == Vertical) {
        transform.SetAnchors({0, 1}, {1, 1});
        transform.SetOffsets({margins.Left, -row.End}, {-margins.Right, -row.Start});
    } else {
        transform.SetAnchors({0, 0}, {0, 1});
        transform.SetOffsets({row.Start, margins.Bottom}, {row.End, -margins.Top});
    }
}

}  // namespace engine
