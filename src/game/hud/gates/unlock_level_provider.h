#pragma once

namespace game {

// Knows the unit level at which a feature becomes available.
class IUnlockLevelProvider {
public:
    virtual ~IUnlockLevelProvider() = default;
    virtual int GetUnlockLevel() const = 0;
};

}  // namespace game
