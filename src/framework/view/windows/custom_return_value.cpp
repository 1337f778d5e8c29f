/*
 * Holds the body of Describe, which is not in the header, and registers the three result types.
 */
#include "framework/view/windows/custom_return_value.h"

#include "engine/core/fields.h"

namespace framework {

template <class T>
void CustomReturnValue<T>::Describe(Fields& f) {
    f("Value", Value);
}

// Another value type needs a line of its own here, or its Describe will not link.
template class CustomReturnValue<bool>;
template class CustomReturnValue<int>;
template class CustomReturnValue<std::string>;

REGISTER_TYPE(BoolReturnValue);
REGISTER_TYPE(IntReturnValue);
REGISTER_TYPE(StringReturnValue);

}  // namespace framework
