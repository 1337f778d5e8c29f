#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/prelude.h"

namespace framework {

// Loaded ahead and kept; loaded when first opened and kept; or loaded for each opening.
BOOST_DEFINE_ENUM_CLASS(WindowPreloadSetting, Preload, LoadAndStore, LoadAndDestroy)
// How a closed window is put away. One that is deactivated never shows its linked views, so most want Hide.
BOOST_DEFINE_ENUM_CLASS(WindowHidingBehaviour, Hide, Deactivate)

// One kind of window: its template, and what becomes of an instance once it has closed.
class WindowDefinition : public Described {
public:
    void Describe(Fields& f) override;
    void Check() const override;

    std::string ID;
    std::string ResourcePath;
    WindowPreloadSetting PreloadSetting = WindowPreloadSetting::LoadAndDestroy;
    WindowHidingBehaviour PoolingBehaviour = WindowHidingBehaviour::Hide;
};

// Names a kind of window in a call, by its id or by its definition. It refers to the id's text: do not keep one.
class WindowKey {
public:
    WindowKey(std::convertible_to<std::string_view> auto const& id) : _id(id) {}
    WindowKey(std::shared_ptr<WindowDefinition> definition) : _definition(std::move(definition)) {}

    const std::shared_ptr<WindowDefinition>& Definition() const { return _definition; }
    bool Matches(const WindowDefinition& definition) const;

private:
    std::string_view _id;
    std::shared_ptr<WindowDefinition> _definition;
};

}  // namespace framework
