#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/ref.h"
#include "framework/prelude.h"

namespace framework {

// Handlers in the order added. During a walk, one that is added is still reached and a removal skips nobody.
template <class Handler>
class HandlerList {
public:
    void Add(const Ref<Handler>& handler) {
        if (handler) _handlers.push_back(handler);
    }

    // Removes the first occurrence. It leaves a gap, which the next walk closes.
    void Remove(const Ref<Handler>& handler) {
        const auto found = std::ranges::find(_handlers, handler);
        if (found != _handlers.end()) found->Reset();
    }

    bool Contains(const Ref<Handler>& handler) const {
        return std::ranges::find(_handlers, handler) != _handlers.end();
    }

    bool IsEmpty() const { return std::ranges::all_of(_handlers, IsGap); }

    // A handler that throws is logged and does not keep the others from their turn.
    template <class Call>
    void ForEach(Call call) {
        ++_walks;
        for (std::size_t i = 0; i < _handlers.size(); ++i) {
            if (Handler* handler = _handlers[i].Get()) Guarded("[AGame] service", [&] { call(*handler); });
        }
        if (--_walks == 0) std::erase_if(_handlers, IsGap);
    }

private:
    static bool IsGap(const Ref<Handler>& handler) { return !handler; }

    std::vector<Ref<Handler>> _handlers;
    int _walks = 0;
};

}  // namespace framework
