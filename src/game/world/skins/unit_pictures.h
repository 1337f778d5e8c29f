#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/bitmap.h"
#include "game/prelude.h"

namespace engine {
class RenderTexture;
class SceneObject;
class Sprite;
}  // namespace engine

namespace game {

class AUnitSkinDefinition;

// Flattens unit views into sprites on shared pages, so that a unit in a cell or on the track costs one quad instead
// of a dozen painted layers. A sprite can be used at once; its pixels are rendered just before the next frame that is
// really drawn, so a run that draws nothing needs no graphics device.
class UnitPictures : public Tracked {
public:
    // The picture covers the rectangle of the view's root. Null without a view.
    std::shared_ptr<Sprite> Add(const Ref<SceneObject>& viewTemplate, std::shared_ptr<const AUnitSkinDefinition> unit,
                                std::shared_ptr<Sprite> numberSprite);
    // A badge from its template, with the number in its first text if it has one, on the pages of the units' pictures:
    // a unit with its badges then takes one page. Made once for each template and number, at the pixels to a unit that
    // it is shown at, so that the number is as sharp as a label drawn there.
    std::shared_ptr<Sprite> AddBadge(const Ref<SceneObject>& badgeTemplate, int number, float pixelsPerUnit);
    // A copy of a sprite, texel for texel, on a page of its own: for a window that shows one unit of a mode whose
    // units are drawn straight from a page of them all, which then loads the one unit's texels rather than the page.
    // Made once, it goes with LetGo and is made again the next time it is asked for, as those made alone below.
    std::shared_ptr<Sprite> AddCopy(const std::shared_ptr<Sprite>& source);

    // Gives the pages' memory back, while their sprites stay where they are.
    void LetGo();
    // Whether pictures are to be made before the next frame.
    bool IsWaiting() const { return !_waiting.empty(); }
    // Draws every picture again before the next frame, if they were let go; answers whether they were.
    bool MakeAgainIfLetGo();
    // If they were let go, a picture of the unit from that view on a page of its own, for a window that shows one unit
    // of a mode not being played: it takes the one picture's memory rather than a page of them. Null if they were not.
    // Made once, it goes with LetGo and is made again the next time it is asked for; the same sprite each time.
    std::shared_ptr<Sprite> AddAloneIfLetGo(const Ref<SceneObject>& viewTemplate,
                                            std::shared_ptr<const AUnitSkinDefinition> unit,
                                            std::shared_ptr<Sprite> numberSprite);

    // Pixels to one unit of a view on a large screen.
    float Resolution = 1;

private:
    // Pictures go side by side on shelves, and these up the page; a full page gives way to a new one.
    PixelRect Reserve(int width, int height);

    // A unit's view, a badge with its number (and no unit), or a copy of a sprite (and neither).
    struct Picture {
        Ref<SceneObject> ViewTemplate;
        std::shared_ptr<const AUnitSkinDefinition> Unit;
        std::shared_ptr<Sprite> NumberSprite;
        std::shared_ptr<RenderTexture> Page;
        PixelRect Area;
        int Number = 0;
        std::shared_ptr<Sprite> Source;
        // On a page of its own, made whether or not the others were let go.
        bool IsAlone = false;
    };
    struct Badge {
        const SceneObject* Template;
        int Number;
        std::shared_ptr<Sprite> Sprite;
    };
    // A picture on a page of its own, and its sprite.
    struct Alone {
        Picture Picture;
        std::shared_ptr<Sprite> Sprite;
    };
    Alone* FindAlone(const Picture& wanted);
    Alone& AddAlone(Picture picture, int width, int height);
    // Draws it again before the next frame if it was let go.
    std::shared_ptr<Sprite> MakeIfLetGo(const Alone& alone);
    // Badges lie in a band of rows of their own down from the top of the page, and the units' shelves up from its
    // foot, so that a row of small badges does not take a shelf as high as a unit, in the rows that whole shelves
    // leave. A page is full when they meet.
    PixelRect ReserveBadge(int width, int height);
    void BeginPage();
    void RenderBeforeNextDraw(const Picture& picture);
    void RenderWaiting();

    // Of the pictures and their pages, for the size of the screen; chosen with the first picture.
    float _scale = 0;
    std::shared_ptr<RenderTexture> _page;
    std::vector<Picture> _made;
    std::vector<Picture> _waiting;
    std::vector<Badge> _badges;
    std::vector<Alone> _alone;
    bool _isLetGo = false;
    int _nextX = 0;
    int _shelfBottom = 0;
    int _shelfTop = 0;
    int _tallest = 0;
    // The band of badges: the next place in its lowest row, that row's top and the band's foot with its gap.
    int _bandX = 0;
    int _bandRowTop = 0;
    int _bandBottom = 0;
};

}  // namespace game
