/*
 * Delivers events through one channel per event type, which holds a list of handlers for each
 * priority. Dispatch walks these lists and hands a copy of each to CallNewestFirst, so handlers
 * can change the registrations meanwhile. The copy and the list share the same HandlerSettings,
 * which is how a removal reaches a running dispatch. A stop request travels back through the
 * channel's State.
 */
#include "framework/core/events/event_aggregator.h"

#include <algorithm>

namespace framework {

int EventAggregator::GetNumberOfHandlers() const {
    int count = 0;
    for (const auto& [type, channel] : _channels) {
        // Used one-shot handlers and those of ended owners stay in a list until Add sweeps it, so
        // the list sizes would count too many.
        for (const Handlers& handlers : channel->ByPriority)
            count += std::ranges::count_if(handlers, &HandlerSettings::IsLive);
    }
    return count;
}

void EventAggregator::Dispose() {
    _channels.clear();
}

void EventAggregator::Add(std::type_index type, HandlerPriority priority, HandlerSettings handler) {
    std::shared_ptr<Channel>& channel = _channels[type];
    if (!channel) channel = std::make_shared<Channel>();
    Handlers& handlers = channel->ByPriority.at(static_cast<std::size_t>(priority));
    std::erase_if(handlers, [](const auto& held) { return !held->IsLive(); });
    handlers.push_back(std::make_shared<HandlerSettings>(std::move(handler)));
}

void EventAggregator::Remove(std::type_index type, const CallbackId& id) {
    const auto channel = _channels.find(type);
    if (channel == _channels.end()) return;
    for (Handlers& handlers : channel->second->ByPriority) {
        // New handlers go to the back, so of two equal registrations in a priority the older one
        // is removed.
        const auto found = std::ranges::find_if(handlers, [&](auto& held) { return held->IsLive() && held->Id == id; });
        if (found == handlers.end()) continue;
        // A dispatch that is under way still has it in its copy of the list.
        (*found)->Disposed = true;
        handlers.erase(found);
    }
}

void EventAggregator::Dispatch(std::type_index type, const void* event) {
    const auto found = _channels.find(type);
    if (found == _channels.end()) return;
    // Keeps the channel alive if a handler calls Dispose.
    const std::shared_ptr<Channel> channel = found->second;

    // A stop counts only for the dispatch in which it was asked for, also when dispatches nest.
    const EventPropagation outer = std::exchange(channel->State, EventPropagation::Going);
    for (const Handlers& handlers : channel->ByPriority) {
        // The copy is made when a priority's turn comes. A handler that a High one registers as
        // Normal is therefore still called in this dispatch, but one added to the running priority
        // is not.
        if (channel->State == EventPropagation::Going) CallNewestFirst(handlers, *channel, event);
    }
    channel->State = outer;
}

void EventAggregator::CallNewestFirst(Handlers handlers, const Channel& channel, const void* event) {
    std::ranges::reverse(handlers);
    for (const auto& handler : handlers) {
        if (!handler->IsLive()) continue;
        // Set before the call, so that a one-shot handler that triggers the same event is not
        // called again.
        handler->Disposed = handler->InvokeOnce;
        handler->Call(event);
        if (channel.State == EventPropagation::StoppedImmediately) return;
    }
}

EventAggregator::EventPropagation EventAggregator::PropagationOf(std::type_index type) const {
    const auto channel = _channels.find(type);
    return channel != _channels.end() ? channel->second->State : EventPropagation::Going;
}

void EventAggregator::Stop(std::type_index type, EventPropagation state) {
    const auto channel = _channels.find(type);
    // The states are ordered by strength, so a later plain stop cannot weaken an immediate one.
    if (channel != _channels.end()) channel->second->State = std::max(channel->second->State, state);
}

}  // namespace framework
