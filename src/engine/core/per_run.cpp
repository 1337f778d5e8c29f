#include "engine/core/per_run.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& PendingResets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void PerRunBase::AtEndOfRun(std::function<void()> reset) {
    PendingResets().push_back(std::move(reset));
}

void PerRunBase::ResetAll() {
    // Dropping one value may touch another, which then joins the list again.
    for (auto& resets = PendingResets(); !resets.empty();) {
        const std::function<void()> reset = std::move(resets.back());
        resets.pop_back();
        reset();
    }
}

}  // namespace engine
