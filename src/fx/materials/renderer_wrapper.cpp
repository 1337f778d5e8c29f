/*
 * Gives effects one way to read and change what draws an object, be it a UI graphic or a sprite
 * renderer. A RendererWrapper holds one or the other, never both, and passes each call to the one
 * that is set. A RendererWrapperGroup keeps a list of such wrappers, each with the colour it had
 * when found. Its setters go through the whole list, while its getters ask the first entry, so the
 * order that Inicialize leaves matters.
 */
#include "fx/materials/renderer_wrapper.h"

#include <fmt/format.h>

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text/text.h"
#include "fx/helpers/color_extensions.h"
#include "fx/materials/shared_material.h"

namespace fx {

RendererWrapper::RendererWrapper(Graphic& graphic) : _object(graphic.Object()), _graphic(graphic) {}

RendererWrapper::RendererWrapper(SpriteRenderer& renderer) : _object(renderer.Object()), _spriteRenderer(renderer) {}

// The old renderers must be dropped first, because Inicialize searches only while the wrapper is
// empty and would otherwise keep those of the former object.
void RendererWrapper::SetSceneObject(const Ref<SceneObject>& object) {
    _object = object;
    _graphic.Reset();
    _spriteRenderer.Reset();
    Inicialize();
}

// Each search runs only if those before it found nothing, so their order is the order of
// preference. Texts are not looked for; one gets in only through the constructor that takes a
// Graphic.
bool RendererWrapper::Inicialize() {
    if (!_object) return false;
    if (IsEmpty()) _graphic = _object->GetComponent<Image>();
    if (IsEmpty()) _spriteRenderer = _object->GetComponent<SpriteRenderer>();
    if (IsEmpty()) _graphic = _object->GetComponent<RawImage>();
    return IsRendererSupport();
}

std::string IRendererWrapper::GetHasCodeWraper() const {
    fmt::memory_buffer code;
    AppendHasCode(code);
    return fmt::to_string(code);
}

void RendererWrapper::AppendHasCode(fmt::memory_buffer& code) const {
    const std::shared_ptr<Sprite> sprite = GetSprite();
    // Sprite, texture and material go in as addresses, so a value changed inside the same material
    // does not alter the text. The texture is listed apart from the sprite, so giving the same
    // sprite another texture shows.
    fmt::format_to(std::back_inserter(code), "{}:{}:{}:{}:{}:{}", fmt::ptr(sprite ? sprite->Texture.get() : nullptr),
                   fmt::ptr(sprite), fmt::ptr(GetMaterial()), ToHexRgba(GetColor()), fmt::ptr(_graphic.Get()),
                   fmt::ptr(_spriteRenderer.Get()));
}

void RendererWrapper::SetActive(bool enabled) {
    if (_graphic) _graphic->SetEnabled(enabled);
    if (_spriteRenderer) _spriteRenderer->SetEnabled(enabled);
}

Vec4 RendererWrapper::GetTextureCoords() const {
    const std::shared_ptr<Sprite> sprite = GetSprite();
    // A sprite that covers the right half of its texture gives (0.5, 0, 0.5, 1).
    return sprite ? Vec4(sprite->Uv.Min(), sprite->Uv.Size()) : IRendererWrapper::GetTextureCoords();
}

std::shared_ptr<Sprite> RendererWrapper::GetSprite() const {
    if (const Ref<Image> image = _graphic.As<Image>()) return image->GetSprite();
    return _spriteRenderer ? _spriteRenderer->Sprite : nullptr;
}

void RendererWrapper::SetSprite(const std::shared_ptr<Sprite>& sprite) {
    if (const Ref<Image> image = _graphic.As<Image>()) image->SetSprite(sprite);
    if (_spriteRenderer) _spriteRenderer->Sprite = sprite;
    // SetTexture acts on raw images alone. They take no sprite, so they get its texture instead,
    // or null when the sprite is null.
    SetTexture(sprite ? sprite->Texture : nullptr);
}

void RendererWrapper::SetTexture(const std::shared_ptr<Texture>& texture) {
    if (const Ref<RawImage> image = _graphic.As<RawImage>()) image->SetTexture(texture);
}

void RendererWrapper::SetColor(const Color& color) {
    if (_graphic) _graphic->SetColor(color);
    if (_spriteRenderer) _spriteRenderer->Color = color;
}

Color RendererWrapper::GetColor() const {
    if (_graphic) return _graphic->GetColor();
    return _spriteRenderer ? _spriteRenderer->Color : Color::White();
}

void RendererWrapper::SetMaterial(const std::shared_ptr<Material>& material) {
    if (_graphic && !_graphic.As<Text>()) _graphic->SetMaterial(material);
    if (_spriteRenderer) _spriteRenderer->Material = material;
}

std::shared_ptr<Material> RendererWrapper::GetMaterial() const {
    if (_graphic) return _graphic->GetMaterial();
    return _spriteRenderer ? _spriteRenderer->Material : nullptr;
}

void RendererWrapper::SetMaterialDefault() {
    // With no material a graphic is drawn with the canvas's default, which is also what Alpha()
    // returns for the sprite renderer. Unlike SetMaterial, this reaches texts too.
    if (_graphic) _graphic->SetMaterial(nullptr);
    if (_spriteRenderer) _spriteRenderer->Material = SharedMaterial::Instance().Alpha();
}

void RendererWrapperGroup::RendererPair::Restore() {
    Renderer.SetMaterialDefault();
    Renderer.SetColor(DefaultColor);
}

void RendererWrapperGroup::SetSceneObject(const Ref<SceneObject>& object) {
    _object = object;
    Inicialize();
}

template <class T>
void RendererWrapperGroup::AddAll() {
    for (const Ref<T>& component : _object->GetComponentsInChildren<T>()) {
        // Wraps exactly this component, so an object with several of them gets an entry for each.
        // The colour read here is the one that Restore gives back, so the search has to run while
        // the components show the colour to return to.
        const RendererWrapper renderer(*component);
        _pairs.push_back({renderer, renderer.GetColor()});
    }
}

bool RendererWrapperGroup::Inicialize() {
    _pairs.clear();
    AddAll<Text>();
    AddAll<Image>();
    AddAll<RawImage>();
    AddAll<SpriteRenderer>();

    const auto objectOf = [](const RendererPair& pair) { return pair.Renderer.Object(); };
    const auto own = std::ranges::find_if(_pairs, [&](const RendererPair& pair) { return objectOf(pair) == _object; });
    // The object's own renderer goes to the front, where the getters and AppendHasCode look. If it
    // has none, whichever was found first answers for the group.
    if (own != _pairs.end()) std::iter_swap(own, _pairs.begin());

    const auto isIgnored = [&](const RendererPair& pair) { return std::ranges::count(_ignored, objectOf(pair)) > 0; };
    // Ignored renderers lose the effect's material before they leave the list, since the group
    // cannot reach them afterwards. Their colour was read just above, so restoring it changes
    // nothing.
    for (RendererPair& pair : _pairs) {
        if (isIgnored(pair)) pair.Restore();
    }
    std::erase_if(_pairs, isIgnored);
    return false;
}

void RendererWrapperGroup::AppendHasCode(fmt::memory_buffer& code) const {
    if (_pairs.empty()) {
        fmt::format_to(std::back_inserter(code), "null");
    } else {
        _pairs.front().Renderer.AppendHasCode(code);
    }
    // The count makes the text change when renderers are added or removed behind the first. An
    // empty group gives "null:0".
    fmt::format_to(std::back_inserter(code), ":{}", _pairs.size());
}

void RendererWrapperGroup::SetColor(const Color& color) {
    for (RendererPair& pair : _pairs) pair.Renderer.SetColor(color);
}

Color RendererWrapperGroup::GetColor() const {
    return _pairs.empty() ? Color::White() : _pairs.front().Renderer.GetColor();
}

void RendererWrapperGroup::SetAlpha(float alpha) {
    // Each renderer keeps its own red, green and blue here, whereas SetColor makes them all alike.
    for (RendererPair& pair : _pairs) pair.Renderer.SetAlpha(alpha);
}

void RendererWrapperGroup::SetMaterial(const std::shared_ptr<Material>& material) {
    for (RendererPair& pair : _pairs) pair.Renderer.SetMaterial(material);
}

std::shared_ptr<Material> RendererWrapperGroup::GetMaterial() const {
    return _pairs.empty() ? nullptr : _pairs.front().Renderer.GetMaterial();
}

void RendererWrapperGroup::SetMaterialDefault() {
    for (RendererPair& pair : _pairs) pair.Restore();
}

}  // namespace fx
