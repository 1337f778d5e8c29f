#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "fx/prelude.h"

namespace engine {
class Graphic;
class Material;
class Sprite;
class SpriteRenderer;
class Texture;
}  // namespace engine

namespace fx {

// Lets an effect treat an image, a raw image, a sprite renderer or a whole group of them alike.
class IRendererWrapper {
public:
    virtual ~IRendererWrapper() = default;

    virtual void SetSceneObject(const Ref<SceneObject>& object) = 0;
    // Looks for the renderers again.
    virtual bool Inicialize() = 0;
    virtual bool IsRendererSupport() const = 0;
    // A text that changes whenever the sprite, the material or the colour does.
    std::string GetHasCodeWraper() const;
    // The same text, added to a buffer that can be kept, so that asking in every frame allocates nothing.
    virtual void AppendHasCode(fmt::memory_buffer& code) const = 0;
    virtual void SetActive(bool /*enabled*/) {}
    // The sprite's corner and size in its texture, from 0 to 1.
    virtual Vec4 GetTextureCoords() const { return {0, 0, 1, 1}; }
    virtual std::shared_ptr<Sprite> GetSprite() const { return nullptr; }
    virtual void SetRawImageTexture(const std::shared_ptr<Texture>& texture) { SetTexture(texture); }
    virtual void SetColor(const Color& color) = 0;
    virtual Color GetColor() const = 0;
    virtual void SetMaterial(const std::shared_ptr<Material>& material) = 0;
    virtual std::shared_ptr<Material> GetMaterial() const = 0;
    virtual void SetSprite(const std::shared_ptr<Sprite>&) {}
    virtual void SetTexture(const std::shared_ptr<Texture>&) {}
    virtual void SetMaterialDefault() = 0;
};

// One renderer: an object's image, or else its sprite renderer, or else its raw image. Without any it is white and
// ignores what it is given.
class RendererWrapper final : public IRendererWrapper {
public:
    RendererWrapper() = default;
    explicit RendererWrapper(const Ref<SceneObject>& object) { SetSceneObject(object); }
    // Around just this one, which may also be a text.
    explicit RendererWrapper(Graphic& graphic);
    explicit RendererWrapper(SpriteRenderer& renderer);

    void SetSceneObject(const Ref<SceneObject>& object) override;
    bool Inicialize() override;
    bool IsRendererSupport() const override { return _graphic || _spriteRenderer; }
    bool IsEmpty() const { return !IsRendererSupport(); }
    const Ref<SceneObject>& Object() const { return _object; }

    void AppendHasCode(fmt::memory_buffer& code) const override;
    void SetActive(bool enabled) override;
    Vec4 GetTextureCoords() const override;
    std::shared_ptr<Sprite> GetSprite() const override;
    void SetSprite(const std::shared_ptr<Sprite>& sprite) override;
    void SetTexture(const std::shared_ptr<Texture>& texture) override;
    void SetColor(const Color& color) override;
    Color GetColor() const override;
    float GetAlpha() const { return IsEmpty() ? 0 : GetColor().A; }
    void SetAlpha(float alpha) { SetColor(GetColor().WithA(alpha)); }
    // A text keeps its own.
    void SetMaterial(const std::shared_ptr<Material>& material) override;
    std::shared_ptr<Material> GetMaterial() const override;
    void SetMaterialDefault() override;

private:
    Ref<SceneObject> _object;
    Ref<Graphic> _graphic;
    Ref<SpriteRenderer> _spriteRenderer;
};

// All renderers and texts on an object and its active descendants. Questions are answered by the object's own.
class RendererWrapperGroup final : public IRendererWrapper {
public:
    void SetSceneObject(const Ref<SceneObject>& object) override;
    bool Inicialize() override;
    // Counts from the next Inicialize, and not for their children.
    void SetIgnoreListSceneObjects(std::vector<Ref<SceneObject>> objects) { _ignored = std::move(objects); }
    bool IsRendererSupport() const override { return !_pairs.empty(); }

    void AppendHasCode(fmt::memory_buffer& code) const override;
    void SetColor(const Color& color) override;
    Color GetColor() const override;
    void SetAlpha(float alpha);
    void SetMaterial(const std::shared_ptr<Material>& material) override;
    std::shared_ptr<Material> GetMaterial() const override;
    // Also gives each the colour that it was found with.
    void SetMaterialDefault() override;

private:
    struct RendererPair {
        void Restore();

        RendererWrapper Renderer;
        Color DefaultColor;
    };

    template <class T>
    void AddAll();

    Ref<SceneObject> _object;
    std::vector<RendererPair> _pairs;
    std::vector<Ref<SceneObject>> _ignored;
};

}  // namespace fx
