/*
 * Keeps the listener lists behind the signals and walks them on a dispatch. A signal's state has
 * two copy-on-write lists, one for lasting and one for one-shot listeners; adding and removing
 * edit them, while CallAll walks snapshots. Callbacks are stored with their type erased, and the
 * invoker passed to CallAll casts them back. ConsumableSignal shares none of this: it keeps one
 * vector sorted by priority and copies it for a dispatch.
 */
#include "engine/core/signal.h"

#include <algorithm>

namespace engine {
namespace {

struct Slot {
    CallbackId Id;
    std::shared_ptr<const void> Callback;
};

// Copied on write, so that a dispatch can keep walking the list that it began with and allocates nothing.
class SlotList {
public:
    using Snapshot = std::shared_ptr<const std::vector<Slot>>;

    Snapshot Current() const { return _slots; }
    // Empties the list before its slots are called, so a nested dispatch does not call the same
    // one-shot listeners again.
    Snapshot Take() { return std::exchange(_slots, nullptr); }

    template <class Predicate>
    bool Any(Predicate predicate) const {
        return _slots && std::ranges::any_of(*_slots, predicate);
    }

    template <class Predicate>
    void Erase(Predicate predicate) {
        // Tests first, because Editable may copy the whole list, which would be wasted when
        // nothing matches.
        if (Any(predicate)) std::erase_if(Editable(), predicate);
    }

    void Append(Slot slot) {
        Erase([](const Slot& held) { return !held.Id.Owner.IsAlive(); });
        if (!Any([&](const Slot& held) { return held.Id == slot.Id; })) Editable().push_back(std::move(slot));
    }

private:
    std::vector<Slot>& Editable() {
        if (!_slots) _slots = std::make_shared<std::vector<Slot>>();
        // A count above one means that a snapshot is out: during a walk it is 2, so the edit goes
        // to a copy and the walk continues over the old slots.
        if (_slots.use_count() > 1) _slots = std::make_shared<std::vector<Slot>>(*_slots);
        return *_slots;
    }

    std::shared_ptr<std::vector<Slot>> _slots;
};

}  // namespace

struct SignalBase::State {
    SlotList Lasting;
    SlotList Once;

    template <class Predicate>
    void Erase(Predicate predicate) {
        Lasting.Erase(predicate);
        Once.Erase(predicate);
    }
};

CallbackId SignalBase::Insert(const CallbackId& id, std::shared_ptr<const void> callback, bool once) {
    if (!id.Owner.IsAlive()) return id;
    if (!_state) _state = std::make_shared<State>();
    (once ? _state->Once : _state->Lasting).Append({id, std::move(callback)});
    return id;
}

void SignalBase::Remove(const CallbackId& id) {
    if (_state) _state->Erase([&](const Slot& slot) { return slot.Id == id; });
}

void SignalBase::RemoveAll(const Tracked* owner) {
    if (_state && owner) _state->Erase([&](const Slot& slot) { return slot.Id.Owner == owner->Life(); });
}

void SignalBase::Clear() {
    if (_state) *_state = {};
}

bool SignalBase::HasListeners() const {
    const auto alive = [](const Slot& slot) { return slot.Id.Owner.IsAlive(); };
    return _state && (_state->Lasting.Any(alive) || _state->Once.Any(alive));
}

void SignalBase::CallAll(Invoker invoke, const void* arguments) const {
    // Held here because a listener may destroy the signal itself.
    const std::shared_ptr<State> state = _state;
    if (!state) return;
    const auto call = [&](const SlotList::Snapshot& slots) {
        if (!slots) return;
        for (const Slot& slot : *slots) invoke(slot.Callback.get(), arguments);
    };
    call(state->Lasting.Current());
    call(state->Once.Take());
}

void ConsumableSignal::AddListener(const Listener& listener, int priority) {
    RemoveListener(listener);
    // Keeps the entries sorted and puts a newcomer behind its equals: 5 added to priorities 1, 5,
    // 9 lands just before 9.
    _entries.insert(std::ranges::upper_bound(_entries, priority, {}, &Entry::Priority), {listener, priority});
}

void ConsumableSignal::RemoveListener(const Listener& listener) {
    std::erase_if(_entries, [&](const Entry& entry) { return !entry.Call || entry.Call == listener; });
}

bool ConsumableSignal::Dispatch() const {
    const std::vector<Entry> entries = _entries;
    return std::ranges::any_of(entries, [](const Entry& entry) { return entry.Call(); });
}

}  // namespace engine
