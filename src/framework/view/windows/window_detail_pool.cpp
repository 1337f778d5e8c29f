/*
 * Keeps ready spares in one list and returned records in another, which Reclaim sorts through
 * before a record is handed out or the spares are counted.
 */
#include "framework/view/windows/window_detail_pool.h"

namespace framework {

void WindowDetailPool::InitWindowDetailsPool(int size) {
    _windowDetailPool.clear();
    _returned.clear();
    // A negative size would turn into a huge one as size_t. It becomes 0 here, and the loop below
    // adds nothing.
    _windowDetailPool.reserve(static_cast<std::size_t>(std::max(size, 0)));
    for (int i = 0; i < size; ++i) _windowDetailPool.push_back(std::make_shared<WindowDetail>());
}

std::shared_ptr<WindowDetail> WindowDetailPool::GetWindowDetailFromPool() {
    Reclaim();
    if (_windowDetailPool.empty()) return std::make_shared<WindowDetail>();
    std::shared_ptr<WindowDetail> record = std::move(_windowDetailPool.back());
    _windowDetailPool.pop_back();
    return record;
}

void WindowDetailPool::AddWindowDetailToPool(std::shared_ptr<WindowDetail> record) {
    // Not at once: whoever hands it back is usually still in the middle of its closing, and holds it.
    if (record) _returned.push_back(std::move(record));
}

int WindowDetailPool::SpareCount() {
    Reclaim();
    return static_cast<int>(_windowDetailPool.size());
}

void WindowDetailPool::Reclaim() {
    // The list is taken out first, leaving _returned empty for new arrivals. A count of 1 means
    // that this list is the only owner.
    for (std::shared_ptr<WindowDetail>& record : std::exchange(_returned, {})) {
        if (record.use_count() != 1) continue;
        record->Recycle();
        _windowDetailPool.push_back(std::move(record));
    }
}

}  // namespace framework
