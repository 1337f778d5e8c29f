#pragma once

#include <memory>
#include <vector>

#include "framework/view/windows/window_detail.h"

namespace framework {

// Spare window records, handed out last in, first out. Features may keep a record after its window has gone, so one
// that comes back is recycled only if nobody else holds it by the time a record is next asked for; one that is still
// held then is let go, unchanged, to its other holders.
class WindowDetailPool {
public:
    void InitWindowDetailsPool(int size);
    // A new record when there is no spare.
    std::shared_ptr<WindowDetail> GetWindowDetailFromPool();
    // Takes back the record of a window that has been destroyed, or that failed to load.
    void AddWindowDetailToPool(std::shared_ptr<WindowDetail> record);
    int SpareCount();

private:
    void Reclaim();

    std::vector<std::shared_ptr<WindowDetail>> _windowDetailPool;
    std::vector<std::shared_ptr<WindowDetail>> _returned;
};

}  // namespace framework
