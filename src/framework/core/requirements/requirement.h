#pragma once

#include <string>

#include "engine/core/described.h"
#include "engine/core/enum_names.h"
#include "framework/prelude.h"

namespace framework {

BOOST_DEFINE_ENUM_CLASS(NumberActivationRule, GreaterOrEqualsTo, GreaterThan, EqualsTo, LessOrEqualsTo, LessThan)
BOOST_DEFINE_ENUM_CLASS(BoolActivationRule, IsTrue, IsFalse)

// Throws std::out_of_range for a rule that is none of the enumerators.
template <class Number>
bool MeetsRule(NumberActivationRule rule, Number value, Number activationVal);

class IUnlockable {
public:
    virtual ~IUnlockable() = default;

    virtual bool Unlocked() const = 0;
    // From 0 to 1.
    virtual float GetUnlockedRatio() const = 0;
    virtual bool CheckUnlocked(bool deepCheck = false) = 0;
};

// A condition on some measured value. Once a check has found it met it stays met; that is not saved.
class ARequirement : public Described, public IUnlockable {
public:
    bool Unlocked() const override { return _unlocked; }
    float GetUnlockedRatio() const override { return _unlocked ? 1 : LockedRatio(); }
    bool CheckUnlocked(bool /*deepCheck*/ = false) override { return _unlocked = _unlocked || IsMet(); }

    virtual std::string GetActivationDisplayValue() const = 0;
    virtual std::string GetCurrentDisplayValue() const = 0;

protected:
    // Throws std::out_of_range for a rule that is none of the enumerators.
    virtual bool IsMet() const = 0;
    virtual float LockedRatio() const { return 0; }

private:
    bool _unlocked = false;
};

// Waits for a flag.
class ABoolRequirement : public ARequirement {
public:
    explicit ABoolRequirement(BoolActivationRule rule = BoolActivationRule::IsTrue) : ActivationRule(rule) {}

    void Describe(Fields& f) override;
    std::string GetActivationDisplayValue() const override { return "1"; }
    std::string GetCurrentDisplayValue() const override { return SourceValue() ? "1" : "0"; }

    BoolActivationRule ActivationRule;

protected:
    virtual bool SourceValue() const = 0;
    bool IsMet() const override;
};

// Compares how far a number has come since StartVal with ActivationVal.
template <class Number>
class ANumberRequirement : public ARequirement {
public:
    explicit ANumberRequirement(NumberActivationRule rule = NumberActivationRule::GreaterOrEqualsTo,
                                Number activationVal = 0, Number startVal = 0)
        : StartVal(startVal), ActivationRule(rule), ActivationVal(activationVal) {}

    void Describe(Fields& f) override;
    Number CurrentValue() const { return SourceValue() - StartVal; }

    Number StartVal;
    NumberActivationRule ActivationRule;
    Number ActivationVal;

protected:
    virtual Number SourceValue() const = 0;
    bool IsMet() const override;
    float LockedRatio() const override;
};

extern template class ANumberRequirement<int>;
extern template class ANumberRequirement<float>;
extern template class ANumberRequirement<double>;

// Never shows more progress than is needed.
class AIntRequirement : public ANumberRequirement<int> {
public:
    using ANumberRequirement::ANumberRequirement;

    std::string GetActivationDisplayValue() const override;
    std::string GetCurrentDisplayValue() const override;
};

// Shows its numbers with grouped digits.
class ADoubleRequirement : public ANumberRequirement<double> {
public:
    using ANumberRequirement::ANumberRequirement;

    std::string GetActivationDisplayValue() const override;
    std::string GetCurrentDisplayValue() const override;
};

using AFloatRequirement = ANumberRequirement<float>;

}  // namespace framework
