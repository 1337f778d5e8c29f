#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace engine {
class Image;
class Material;
class Sprite;
}  // namespace engine

namespace framework {

// Paints the image on its object in as PaintParameter goes from 0 to 1. The map says in which order its parts are
// reached, and the radius how soft the wet edge is; both are read when a reveal begins. Only a running reveal needs a
// material of its own, so finished images are still drawn together.
class BasePaintAnim : public Component {
public:
    // A sprite with a texture of its own.
    virtual std::shared_ptr<Sprite> PaintMap() const = 0;
    virtual void SetPaintMap(std::shared_ptr<Sprite> map) = 0;
    virtual float PaintParameter() const = 0;
    virtual void SetPaintParameter(float progress) = 0;
    virtual float PaintRadius() const = 0;
    virtual void SetPaintRadius(float radius) = 0;

protected:
    void OnEnable() override { Refresh(); }
    // Late, so that what a tween or a clip has just written shows in the same frame.
    void LateUpdate() override { Refresh(); }
    void OnDestroy() override;
    virtual void Refresh();

private:
    enum class MaterialState { Undefined, Instantiated, Idle };

    void BeginReveal();
    void FinishReveal();

    Ref<Image> _image;
    MaterialState _state = MaterialState::Undefined;
    std::shared_ptr<Material> _borrowed;
};

// A reveal with its own values.
class PaintAnim : public BasePaintAnim {
public:
    void Describe(Fields& f) override;

    std::shared_ptr<Sprite> PaintMap() const override { return _map; }
    void SetPaintMap(std::shared_ptr<Sprite> map) override { _map = std::move(map); }
    float PaintParameter() const override { return _parameter; }
    void SetPaintParameter(float progress) override { _parameter = progress; }
    float PaintRadius() const override { return _radius; }
    void SetPaintRadius(float radius) override { _radius = radius; }

private:
    std::shared_ptr<Sprite> _map;
    float _parameter = 1;
    float _radius = 0.067f;
};

// A reveal that keeps step with another, as a unit's parts do with its body. Without a source it does nothing.
class LinkedPaintAnim : public BasePaintAnim {
public:
    void Describe(Fields& f) override;

    void Link(const Ref<PaintAnim>& source);

    std::shared_ptr<Sprite> PaintMap() const override;
    void SetPaintMap(std::shared_ptr<Sprite> map) override;
    float PaintParameter() const override;
    void SetPaintParameter(float progress) override;
    float PaintRadius() const override;
    void SetPaintRadius(float radius) override;

    Ref<PaintAnim> ParamSource;

protected:
    void Refresh() override;
};

}  // namespace framework
