#include "framework/view/paint/paint_anim.h"

#include "engine/core/fields.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "framework/view/paint/paint_materials_manager.h"

namespace framework {

REGISTER_TYPE(PaintAnim);
REGISTER_TYPE(LinkedPaintAnim);

void BasePaintAnim::Refresh() {
    if (!_image) _image = GetComponent<Image>();
    if (!_image) return;

    const float progress = PaintParameter();
    if (progress >= 1 && _state != MaterialState::Idle) FinishReveal();
    if (progress < 1 && _state != MaterialState::Instantiated) BeginReveal();
    if (_borrowed) _borrowed->SetFloat("_BlendParam", progress);
}

void BasePaintAnim::BeginReveal() {
    const std::shared_ptr<Sprite> map = PaintMap();
    _borrowed = PaintMaterialsManager::Instance()->GetPaintMaterialInstance();
    _borrowed->SetTexture("_BlendMap", map ? map->Texture : nullptr);
    _borrowed->SetFloat("_BlendRadius", PaintRadius());
    _image->SetMaterial(_borrowed);
    _state = MaterialState::Instantiated;
}

void BasePaintAnim::FinishReveal() {
    const Ref<PaintMaterialsManager> manager = PaintMaterialsManager::Instance();
    if (_borrowed) manager->ReturnPaintMaterialInstance(std::move(_borrowed));
    _image->SetMaterial(manager->GetUIColorizedMaterial());
    _state = MaterialState::Idle;
}

void BasePaintAnim::OnDestroy() {
    const Ref<PaintMaterialsManager> manager = PaintMaterialsManager::Instance();
    if (_borrowed && manager) manager->ReturnPaintMaterialInstance(std::move(_borrowed));
    if (_image) _image->SetMaterial(nullptr);
    _state = MaterialState::Undefined;
}

void PaintAnim::Describe(Fields& f) {
    f("PaintMap", _map)("PaintParameter", _parameter)("PaintRadius", _radius);
}

void LinkedPaintAnim::Describe(Fields& f) {
    f("ParamSource", ParamSource);
}

void LinkedPaintAnim::Link(const Ref<PaintAnim>& source) {
    ParamSource = source;
    Refresh();
}

void LinkedPaintAnim::Refresh() {
    if (ParamSource) BasePaintAnim::Refresh();
}

std::shared_ptr<Sprite> LinkedPaintAnim::PaintMap() const {
    return ParamSource ? ParamSource->PaintMap() : nullptr;
}

void LinkedPaintAnim::SetPaintMap(std::shared_ptr<Sprite> map) {
    if (ParamSource) ParamSource->SetPaintMap(std::move(map));
}

float LinkedPaintAnim::PaintParameter() const {
    return ParamSource ? ParamSource->PaintParameter() : 0;
}

void LinkedPaintAnim::SetPaintParameter(float progress) {
    if (ParamSource) ParamSource->SetPaintParameter(progress);
}

float LinkedPaintAnim::PaintRadius() const {
    return ParamSource ? ParamSource->PaintRadius() : 0;
}

void LinkedPaintAnim::SetPaintRadius(float radius) {
    if (ParamSource) ParamSource->SetPaintRadius(radius);
}

}  // namespace framework
