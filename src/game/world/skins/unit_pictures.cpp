#include "game/world/skins/unit_pictures.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/clock.h"
#include "engine/platform/screen.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/render/stored_texture.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "game/world/views/unit_view.h"

namespace game {
namespace {

constexpr int PageWidth = 2048;
constexpr int PageHeight = 1056;
constexpr int MipLevels = 2;
// Wide enough to keep neighbours apart on the smallest level.
constexpr int Gap = 8;
// Screens up to this wide show a unit at half the size of a large one, so its picture is made at half the size too:
// as sharp where it is drawn, in a quarter of the memory.
constexpr int WidestSmallScreen = 600;
// A badge's number is drawn into the page as a label's glyphs are drawn on the screen, and the page is then drawn
// again off the pixel grid: with this many pixels more it stays as sharp, and is still shown from the page's first
// level (the smaller one is taken from a minification of about 1.41 on).
constexpr float BadgeOversampling = 1.4f;

// Lays the object's rectangle over its area of the page, in the page's pixels.
void LayOver(const Ref<SceneObject>& instance, const PixelRect& area) {
    Transform& root = instance->GetTransform();
    const Rect rect = root.LocalRect();
    const Vec3 scale(static_cast<float>(area.Width) / rect.Width, static_cast<float>(area.Height) / rect.Height, 1);
    root.SetLocalRotation(Quat(1, 0, 0, 0));
    root.SetLocalScale(scale);
    root.SetPosition({static_cast<float>(area.X) - rect.X * scale.x, static_cast<float>(area.Y) - rect.Y * scale.y, 0});
}

// A unit's view, skinned and still, or a badge showing its number, laid over its area of the page.
Ref<SceneObject> PlaceOnPage(const SceneObject& viewTemplate, const AUnitSkinDefinition* unit,
                             const std::shared_ptr<Sprite>& numberSprite, int number, const PixelRect& area) {
    const Ref<SceneObject> instance = Instantiate(viewTemplate);
    if (unit) {
        const Ref<AUnitView> view = instance->GetComponent<AUnitView>();
        view->ApplySkin(*unit, numberSprite);
        view->SkipAllAnimations();
    } else if (const Ref<Text> text = instance->GetComponentInChildren<Text>()) {
        text->SetText(std::to_string(number));
    }
    LayOver(instance, area);
    return instance;
}

// A sprite alone, laid over its area of the page.
Ref<SceneObject> PlaceOnPage(const std::shared_ptr<Sprite>& sprite, const PixelRect& area) {
    const Ref<SceneObject> instance = SceneObject::Create("Copy");
    instance->AddComponent<Image>()->SetSprite(sprite);
    instance->GetTransform().SetSizeDelta(sprite->Size);
    LayOver(instance, area);
    return instance;
}

// From the page's pixels in an area to the clip space of a viewport of that area.
Mat4 ToClip(const PixelRect& area) {
    return glm::ortho(static_cast<float>(area.X), static_cast<float>(area.X + area.Width), static_cast<float>(area.Y),
                      static_cast<float>(area.Y + area.Height));
}

bool KeepsWithin(const DrawList& list, const PixelRect& area) {
    return std::ranges::all_of(list.Batches(), [&](const DrawList::Batch& batch) {
        return batch.Covers.IsEmpty() || area.Intersection(batch.Covers) == batch.Covers;
    });
}

}  // namespace

std::shared_ptr<Sprite> UnitPictures::Add(const Ref<SceneObject>& viewTemplate,
                                          std::shared_ptr<const AUnitSkinDefinition> unit,
                                          std::shared_ptr<Sprite> numberSprite) {
    if (!viewTemplate) return nullptr;
    if (_scale == 0) _scale = Screen::Width() <= WidestSmallScreen ? 0.5f : 1;
    const Vec2 size = viewTemplate->GetTransform().SizeDelta();
    const float pixelsToAUnit = Resolution * _scale;
    const PixelRect area = Reserve(RoundToInt(size.x * pixelsToAUnit), RoundToInt(size.y * pixelsToAUnit));
    const Picture& picture = _made.emplace_back(viewTemplate, std::move(unit), std::move(numberSprite), _page, area);
    RenderBeforeNextDraw(picture);

    const auto sprite = std::make_shared<Sprite>(_page, Rect(area.X, area.Y, area.Width, area.Height));
    sprite->Size = size;
    return sprite;
}

std::shared_ptr<Sprite> UnitPictures::AddBadge(const Ref<SceneObject>& badgeTemplate, int number, float pixelsPerUnit) {
    if (!badgeTemplate) return nullptr;
    const auto made = std::ranges::find_if(
        _badges, [&](const Badge& badge) { return badge.Template == badgeTemplate.Get() && badge.Number == number; });
    if (made != _badges.end()) return made->Sprite;
    if (_scale == 0) _scale = Screen::Width() <= WidestSmallScreen ? 0.5f : 1;
    const Vec2 size = badgeTemplate->GetTransform().SizeDelta();
    const float pixels = pixelsPerUnit * BadgeOversampling;
    const PixelRect area = ReserveBadge(RoundToInt(size.x * pixels), RoundToInt(size.y * pixels));
    const Picture& picture = _made.emplace_back(badgeTemplate, nullptr, nullptr, _page, area, number);
    RenderBeforeNextDraw(picture);

    auto sprite = std::make_shared<Sprite>(_page, Rect(area.X, area.Y, area.Width, area.Height));
    sprite->Size = size;
    _badges.push_back({badgeTemplate.Get(), number, sprite});
    return sprite;
}

std::shared_ptr<Sprite> UnitPictures::AddCopy(const std::shared_ptr<Sprite>& source) {
    if (!source || !source->Texture) return source;
    Picture wanted{.Source = source};
    if (const Alone* made = FindAlone(wanted)) return MakeIfLetGo(*made);
    const int width = std::max(1, RoundToInt(source->Uv.Width * static_cast<float>(source->Texture->Width())));
    const int height = std::max(1, RoundToInt(source->Uv.Height * static_cast<float>(source->Texture->Height())));
    const Alone& copy = AddAlone(std::move(wanted), width, height);
    copy.Sprite->Size = source->Size;
    copy.Sprite->Pivot = source->Pivot;
    copy.Sprite->PixelsPerUnit = source->PixelsPerUnit;
    copy.Sprite->Border = source->Border;
    return MakeIfLetGo(copy);
}

std::shared_ptr<Sprite> UnitPictures::AddAloneIfLetGo(const Ref<SceneObject>& viewTemplate,
                                                      std::shared_ptr<const AUnitSkinDefinition> unit,
                                                      std::shared_ptr<Sprite> numberSprite) {
    if (!_isLetGo || !viewTemplate) return nullptr;
    Picture wanted{.ViewTemplate = viewTemplate, .Unit = std::move(unit), .NumberSprite = std::move(numberSprite)};
    if (const Alone* made = FindAlone(wanted)) return MakeIfLetGo(*made);
    const Vec2 size = viewTemplate->GetTransform().SizeDelta();
    const float pixelsToAUnit = Resolution * _scale;
    const int width = std::max(1, RoundToInt(size.x * pixelsToAUnit));
    const int height = std::max(1, RoundToInt(size.y * pixelsToAUnit));
    const Alone& alone = AddAlone(std::move(wanted), width, height);
    alone.Sprite->Size = size;
    return MakeIfLetGo(alone);
}

UnitPictures::Alone* UnitPictures::FindAlone(const Picture& wanted) {
    const auto found = std::ranges::find_if(_alone, [&](const Alone& made) {
        return made.Picture.Source == wanted.Source && made.Picture.Unit == wanted.Unit &&
               made.Picture.ViewTemplate == wanted.ViewTemplate;
    });
    return found != _alone.end() ? &*found : nullptr;
}

UnitPictures::Alone& UnitPictures::AddAlone(Picture picture, int width, int height) {
    picture.Page = std::make_shared<RenderTexture>(width, height, MipLevels);
    picture.Area = {0, 0, width, height};
    picture.IsAlone = true;
    auto sprite =
        std::make_shared<Sprite>(picture.Page, Rect(0, 0, static_cast<float>(width), static_cast<float>(height)));
    return _alone.emplace_back(std::move(picture), std::move(sprite));
}

std::shared_ptr<Sprite> UnitPictures::MakeIfLetGo(const Alone& alone) {
    const bool isWaiting =
        std::ranges::any_of(_waiting, [&](const Picture& waiting) { return waiting.Page == alone.Picture.Page; });
    if (!alone.Picture.Page->IsResident() && !isWaiting) RenderBeforeNextDraw(alone.Picture);
    return alone.Sprite;
}

void UnitPictures::RenderBeforeNextDraw(const Picture& picture) {
    _waiting.push_back(picture);
    if (_waiting.size() > 1) return;
    Graphics::BeforeNextDraw({this, [this] { RenderWaiting(); }});
}

void UnitPictures::RenderWaiting() {
    std::vector<Picture> waiting = std::exchange(_waiting, {});
    // One let go before it was drawn waits to be made again with the others, unless it is on a page of its own.
    if (_isLetGo) std::erase_if(waiting, [](const Picture& picture) { return !picture.IsAlone; });
    if (waiting.empty()) return;
    const Time::SetAside making;
    // The pictures load the pages of their units' parts, every one of them when all of a mode's are made again at once,
    // and a new unit's alone take tens of megabytes: the screen's own pages go for that moment, and come back as they
    // are drawn. A copy of a unit's sprite loads the page of every unit for it. Badges alone load no parts, and leave
    // the screen's pages where they are.
    if (std::ranges::any_of(waiting, [](const Picture& picture) { return picture.Unit || picture.Source; })) {
        StoredTexture::ReleaseAll();
    }
    // The pages of the units' parts are seldom on the screen itself: made all at once, the pictures leave them to
    // make room for the screen's own pages in the same frame, rather than beside them.
    const StoredTexture::LoadedForAMoment parts;
    // The pictures of a page are drawn in one list, so that the parts that they take from one atlas page cost one
    // draw call for all of them. One whose parts reach out of its area is drawn alone, cut to it.
    std::vector<RenderTexture*> pages;
    for (const Picture& picture : waiting) {
        if (std::ranges::find(pages, picture.Page.get()) == pages.end()) pages.push_back(picture.Page.get());
    }
    for (RenderTexture* page : pages) {
        const PixelRect wholePage{0, 0, page->Width(), page->Height()};
        std::vector<Ref<SceneObject>> together;
        DrawList list;
        list.Begin(ToClip(wholePage), wholePage);
        for (const Picture& picture : waiting) {
            if (picture.Page.get() != page) continue;
            const Ref<SceneObject> instance = picture.Source
                                                  ? PlaceOnPage(picture.Source, picture.Area)
                                                  : PlaceOnPage(*picture.ViewTemplate, picture.Unit.get(),
                                                                picture.NumberSprite, picture.Number, picture.Area);
            DrawList alone;
            alone.Begin(ToClip(picture.Area), picture.Area);
            DrawOrder(instance->GetTransform()).Draw(alone);
            alone.End();
            if (KeepsWithin(alone, picture.Area)) {
                DrawOrder(instance->GetTransform()).Draw(list);
                together.push_back(instance);
            } else {
                page->Draw(alone);
                instance->DestroyNow();
            }
        }
        list.End();
        page->Draw(list);
        for (const Ref<SceneObject>& instance : together) instance->DestroyNow();
    }
}

void UnitPictures::LetGo() {
    if (_made.empty() && _alone.empty()) return;
    bool released = false;
    const auto release = [&](const Picture& picture) {
        released = released || picture.Page->IsResident();
        picture.Page->Release();
    };
    for (const Picture& picture : _made) release(picture);
    for (const Alone& alone : _alone) release(alone.Picture);
    if (released) RenderTexture::HandBackReleased();
    _waiting.clear();
    _isLetGo = !_made.empty();
}

bool UnitPictures::MakeAgainIfLetGo() {
    if (!std::exchange(_isLetGo, false)) return false;
    std::erase_if(_waiting, [](const Picture& picture) { return !picture.IsAlone; });
    for (const Picture& picture : _made) RenderBeforeNextDraw(picture);
    return true;
}

PixelRect UnitPictures::Reserve(int width, int height) {
    // Pages as wide as ever hold more pictures in a row, so those of a mode stay on as few pages.
    const int pageHeight = RoundToInt(PageHeight * _scale);
    if (width > PageWidth || height > pageHeight) {
        throw std::length_error("A unit's picture is too large for a page; lower the skin's PictureResolution");
    }
    if (_nextX + width > PageWidth) {
        _nextX = 0;
        _shelfBottom = _shelfTop;
    }
    if (!_page || _shelfBottom + height > _bandBottom) BeginPage();

    const PixelRect area{_nextX, _shelfBottom, width, height};
    _nextX += width + Gap;
    _shelfTop = std::max(_shelfTop, _shelfBottom + height + Gap);
    _tallest = std::max(_tallest, height);
    return area;
}

PixelRect UnitPictures::ReserveBadge(int width, int height) {
    if (!_page) BeginPage();
    // The band takes only rows above the whole shelves that the page's tallest unit leaves room for: where there are
    // none, as on a page four shelves high, a badge lies on the shelves as a unit does.
    const int pageHeight = RoundToInt(PageHeight * _scale);
    const int pitch = _tallest + Gap;
    const int shelvesTop = _tallest > 0 ? std::min(pageHeight, (pageHeight + Gap) / pitch * pitch) : pageHeight;
    const bool wraps = _bandX + width > PageWidth;
    const int rowTop = wraps ? _bandBottom : _bandRowTop;
    if (width > PageWidth || rowTop - height < std::max(_shelfTop, shelvesTop)) return Reserve(width, height);
    if (wraps) {
        _bandX = 0;
        _bandRowTop = rowTop;
    }

    const PixelRect area{_bandX, rowTop - height, width, height};
    _bandX += width + Gap;
    _bandBottom = std::min(_bandBottom, area.Y - Gap);
    return area;
}

void UnitPictures::BeginPage() {
    const int pageHeight = RoundToInt(PageHeight * _scale);
    _page = std::make_shared<RenderTexture>(PageWidth, pageHeight, MipLevels);
    _nextX = _shelfBottom = _shelfTop = _tallest = 0;
    _bandX = 0;
    _bandRowTop = _bandBottom = pageHeight;
}

}  // namespace game
