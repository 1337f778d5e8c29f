#include "engine/locale/set_language.h"

#include "engine/core/fields.h"
#include "engine/locale/localization.h"
#include "engine/ui/controls/button.h"

namespace engine {

REGISTER_TYPE(SetLanguage);

void SetLanguage::Describe(Fields& f) {
    f.Required("Language", _language);
}

void SetLanguage::Check() const {
    Require(Localization::FindLanguage(_language) != nullptr, "Language must be a code from locale/languages.yaml");
    Require(bool(GetComponent<Button>()), "SetLanguage needs a Button on the same object");
}

// Before any window listens to the button, so that the window hears of the click with the language already changed.
void SetLanguage::OnCreated() {
    GetComponent<Button>()->OnClick.Add(this, [this] { Localization::SetLanguage(_language); });
}

}  // namespace engine
