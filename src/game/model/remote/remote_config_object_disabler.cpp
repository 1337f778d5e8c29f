/*
 * Hides its object while a remote switch is awaited, then shows it unless the switch equals the
 * disabling value.
 */
#include "game/model/remote/remote_config_object_disabler.h"

#include "engine/core/fields.h"
#include "engine/scene/scene_object.h"
#include "game/model/remote/remote_config_fetcher.h"

namespace game {

REGISTER_TYPE(RemoteConfigObjectDisabler);

void RemoteConfigObjectDisabler::Describe(Fields& f) {
    f("ParameterID", _parameterId)("ValueToDisable", _valueToDisable);
}

void RemoteConfigObjectDisabler::Evaluate() {
    // OnEnable and Start both come here; the flag keeps a second request from joining a pending
    // one.
    if (_parameterId.empty() || _isEvaluating) return;
    _isEvaluating = true;
    if (!_isEvaluated) Object().SetActive(false);
    RemoteConfigFetcher::GetValue(_parameterId, {this, &RemoteConfigObjectDisabler::OnAnswer});
}

void RemoteConfigObjectDisabler::OnAnswer(const RemoteConfigValue& value) {
    // Both flags change before SetActive, so an evaluation that it sets off does not hide the
    // object again.
    _isEvaluating = false;
    _isEvaluated = true;
    if (!value.HasValue() || value.BooleanValue() != _valueToDisable) Object().SetActive(true);
}

}  // namespace game
