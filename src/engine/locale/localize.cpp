/*
 * Keeps a Text showing a translated term with its parameters filled in. Changes to the term, the
 * parameters or the language all lead to Refresh, which writes the text.
 */
#include "engine/locale/localize.h"

#include "engine/core/fields.h"
#include "engine/locale/localization.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"

namespace engine {

REGISTER_TYPE(Localize);

void Localize::Describe(Fields& f) {
    f("Term", _term)("Parameters", _parameters);
}

void Localize::Check() const {
    Require(bool(GetComponent<Text>()), "Localize needs a Text on the same object");
}

void Localize::SetTerm(Term term) {
    _term = std::move(term);
    Refresh();
}

void Localize::SetParameter(std::string_view name, std::string value) {
    _parameters[std::string(name)] = std::move(value);
    Refresh();
}

void Localize::ClearParameters() {
    _parameters.clear();
    Refresh();
}

void Localize::OnEnable() {
    Localization::OnLanguageChanged.Add(this, &Localize::Refresh);
    // Catches up with changes made while disabled, when Refresh does nothing and the language
    // signal is not heard.
    Refresh();
}

void Localize::OnDisable() {
    Localization::OnLanguageChanged.Remove(this, &Localize::Refresh);
}

void Localize::Refresh() {
    // Relies on the Text that Check requires. An empty term leaves the present text alone.
    if (IsActiveAndEnabled() && !_term.IsEmpty()) GetComponent<Text>()->SetText(_term.Translate(_parameters));
}

void ShowValue(Text& text, const std::string& value) {
    const Ref<Localize> words = text.GetComponent<Localize>();
    // Asks for IsEnabled only: on an inactive object the parameter is stored and appears when
    // OnEnable refreshes.
    if (words && words->IsEnabled() && !words->GetTerm().IsEmpty()) {
        words->SetParameter("PARAM1", value);
    } else {
        text.SetText(value);
    }
}

}  // namespace engine
