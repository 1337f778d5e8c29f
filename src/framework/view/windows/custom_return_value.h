#pragma once

#include <string>

#include "framework/prelude.h"
#include "framework/view/views/payload.h"

namespace framework {

// A fixed result that content gives a window, for when the back key closes it.
class ACustomReturnValue : public Described {
public:
    virtual Payload GetValue() const = 0;
};

template <class T>
class CustomReturnValue : public ACustomReturnValue {
public:
    void Describe(Fields& f) override;
    Payload GetValue() const override { return Value; }

    T Value{};
};

using BoolReturnValue = CustomReturnValue<bool>;
using IntReturnValue = CustomReturnValue<int>;
using StringReturnValue = CustomReturnValue<std::string>;

}  // namespace framework
