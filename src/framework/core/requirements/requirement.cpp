/*
 * Decides whether a measured value satisfies a rule and how far it has come. Number requirements
 * measure from StartVal, so the rule, the ratio and the display text all use the distance covered
 * rather than the raw source value. The base class calls IsMet until it first succeeds, and asks
 * for LockedRatio only while still locked.
 */
#include "framework/core/requirements/requirement.h"

#include "engine/core/fields.h"
#include "framework/core/format/format_helper.h"

namespace framework {
namespace {

// Doubles pick this overload over the template, so 0.1 + 0.2 equals 0.3 here. Ints and floats take
// the template and compare exactly.
bool AreEqual(double a, double b) {
    return std::abs(a - b) < 0.001;
}

template <class Exact>
bool AreEqual(Exact a, Exact b) {
    return a == b;
}

}  // namespace

template <class Number>
bool MeetsRule(NumberActivationRule rule, Number value, Number activationVal) {
    switch (rule) {
        case NumberActivationRule::GreaterOrEqualsTo: return value >= activationVal;
        case NumberActivationRule::GreaterThan: return value > activationVal;
        case NumberActivationRule::EqualsTo: return AreEqual(value, activationVal);
        case NumberActivationRule::LessOrEqualsTo: return value <= activationVal;
        case NumberActivationRule::LessThan: return value < activationVal;
    }
    // Reached only when the rule holds a number outside the enumeration.
    throw std::out_of_range("ActivationRule");
}

// The header only declares the template, so the int version is instantiated here for callers in
// other files.
template bool MeetsRule(NumberActivationRule, int, int);

void ABoolRequirement::Describe(Fields& f) {
    f("ActivationRule", ActivationRule);
}

bool ABoolRequirement::IsMet() const {
    switch (ActivationRule) {
        case BoolActivationRule::IsTrue: return SourceValue();
        case BoolActivationRule::IsFalse: return !SourceValue();
    }
    throw std::out_of_range("ActivationRule");
}

template <class Number>
void ANumberRequirement<Number>::Describe(Fields& f) {
    f("StartVal", StartVal)("ActivationRule", ActivationRule)("ActivationVal", ActivationVal);
}

template <class Number>
bool ANumberRequirement<Number>::IsMet() const {
    // With a source of 15 and a StartVal of 10, an ActivationVal of 5 is met under
    // GreaterOrEqualsTo.
    return MeetsRule(ActivationRule, CurrentValue(), ActivationVal);
}

template <class Number>
float ANumberRequirement<Number>::LockedRatio() const {
    // Avoids dividing by zero.
    if (ActivationVal == 0) return 0;
    using Real = std::common_type_t<Number, float>;
    // Both sides are converted first, since 3 / 12 in ints would be 0 instead of 0.25. A value
    // that fell below StartVal gives 0 for a positive target.
    return static_cast<float>(Clamp(static_cast<Real>(CurrentValue()) / static_cast<Real>(ActivationVal), 0, 1));
}

// The header declares these three as extern, so their member code has to be emitted here.
template class ANumberRequirement<int>;
template class ANumberRequirement<float>;
template class ANumberRequirement<double>;

std::string AIntRequirement::GetActivationDisplayValue() const {
    return std::to_string(ActivationVal);
}

std::string AIntRequirement::GetCurrentDisplayValue() const {
    // 7 of 5 shows as 5.
    return std::to_string(std::min(CurrentValue(), ActivationVal));
}

std::string ADoubleRequirement::GetActivationDisplayValue() const {
    return FormatHelper::FormatLargeNumber(ActivationVal);
}

std::string ADoubleRequirement::GetCurrentDisplayValue() const {
    // Not capped at the target, unlike the int version.
    return FormatHelper::FormatLargeNumber(CurrentValue());
}

}  // namespace framework
