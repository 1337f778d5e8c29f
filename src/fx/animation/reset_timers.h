#pragma once

namespace fx {

// An effect whose timing can be started again, so that all those of one hierarchy can be put in step.
class IResetTimers {
public:
    virtual ~IResetTimers() = default;
    virtual void ResetTimers() = 0;
};

}  // namespace fx
