#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {

// Makes the button on its object choose a language.
class SetLanguage : public Component {
public:
    void Describe(Fields& f) override;
    void Check() const override;

    const std::string& LanguageCode() const { return _language; }

private:
    void OnCreated() override;

    std::string _language;
};

}  // namespace engine
