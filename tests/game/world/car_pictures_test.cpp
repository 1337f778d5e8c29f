#include <malloc.h>

#include <set>

#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/render/stored_texture.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "game/world/skins/game_mode_skin.h"
#include "game/world/skins/tank_skin_definition.h"
#include "game/world/skins/unit_pictures.h"
#include "game/world/views/colorized_effect.h"
#include "game/world/views/tank_view.h"
#include "support/pixels.h"
#include "support/touch_test.h"

namespace test {
namespace {

using namespace game;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

class CarPicturesTest : public TouchTest {
protected:
    CarPicturesTest() { Make("base: world/paint_materials"); }

    Ref<Image> Show(const std::shared_ptr<Sprite>& sprite, Vec2 at, Vec2 size) {
        const Ref<Image> image = Make<Image>(_canvas);
        image->SetSprite(sprite);
        image->GetTransform().SetAnchoredPosition(at);
        image->GetTransform().SetSize(size);
        return image;
    }

    // Whether a picture is solid up its middle, as a vehicle is, or only somewhere, as a gem may be.
    enum class Solid { AtItsMiddle, Somewhere };
    void CheckEveryCar(int count, Solid solid = Solid::AtItsMiddle);

    Ref<SceneObject> _canvas = MakeCanvas("{Ground: {anchor: stretch, components: {Image: {Color: '#e3dac4'}}}}");
    std::shared_ptr<AGameModeSkin> _skin = Assets::Load<AGameModeSkin>("modes/cars/skin");
};

void CarPicturesTest::CheckEveryCar(int count, Solid solid) {
    ASSERT_EQ(_skin->GetUnitSkinCount(), count);
    std::set<std::string> names;
    std::vector<std::shared_ptr<Sprite>> pictures;
    for (int i = 0; i < count; ++i) {
        const auto car = _skin->GetUnitSkinByLevel(i + 1);
        EXPECT_EQ(car->Number, i + 1);
        names.insert(car->DisplayName.Translate());
        pictures.insert(pictures.end(), {car->SpriteFront(), car->SpriteTop()});
        Show(car->SpriteFront(), Vec2(i % 5 * 212 - 424, 870 - i / 5 * 160), {200, 142});
        Show(car->SpriteTop(), Vec2(i % 10 * 104 - 468, -440 - i / 10 * 146), {84, 136});
    }
    EXPECT_EQ(names.size(), count);
    RunFrames();
    // The pictures are made before the frame is drawn, those of a page in one list: their parts share calls across
    // the pictures, so the calls do not grow with the parts of every unit.
    Graphics::TakeStatistics();
    Screenshot();
    EXPECT_LE(Graphics::TakeStatistics().DrawCalls, 3 * count) << "to make the pictures and show them";
    EXPECT_LE(CountDrawCalls(), 4);

    std::map<Texture*, Bitmap> pages;
    for (const std::shared_ptr<Sprite>& picture : pictures) {
        SCOPED_TRACE(&picture - pictures.data());
        Texture* texture = picture->Texture.get();
        if (!pages.contains(texture)) pages.emplace(texture, texture->ReadPixels());
        const Bitmap& page = pages.at(texture);
        const Vec2 pageSize(page.Width(), page.Height());
        const glm::ivec2 min = glm::round(picture->Uv.Min() * pageSize);
        const glm::ivec2 max = glm::round(picture->Uv.Max() * pageSize) - 1.0f;

        if (solid == Solid::AtItsMiddle) {
            // A truck may have a gap between its cab and its load, so this looks all the way up the middle.
            int across = 0;
            for (int y = min.y; y <= max.y; ++y) across += page.At((min.x + max.x) / 2, y).A == 255;
            EXPECT_GT(across, (max.y - min.y) / 5) << "empty";
        } else {
            int opaque = 0;
            for (int y = min.y; y <= max.y; ++y) {
                for (int x = min.x; x <= max.x; ++x) opaque += page.At(x, y).A == 255;
            }
            EXPECT_GT(opaque, (max.x - min.x + 1) * (max.y - min.y + 1) / 10) << "all but empty";
        }
        int atTheEdge = 0;
        for (int x = min.x; x <= max.x; ++x) atTheEdge += page.At(x, min.y).A > 128 || page.At(x, max.y).A > 128;
        for (int y = min.y; y <= max.y; ++y) atTheEdge += page.At(min.x, y).A > 128 || page.At(max.x, y).A > 128;
        EXPECT_EQ(atTheEdge, 0) << "cut off";
    }
}

TEST_F(CarPicturesTest, EveryCarHasItsOwnNameAndTwoWholePictures) {
    CheckEveryCar(40);
}

TEST_F(CarPicturesTest, SoHasEveryNeonCar) {
    _skin = Assets::Load<AGameModeSkin>("modes/neon/skin");
    _canvas->GetComponentInChildren<Image>()->SetColor({0.06f, 0.04f, 0.19f});
    CheckEveryCar(30);
}

// A mode that is left lets its pictures' memory go; coming back draws them again, under the sprites that were handed
// out before.
TEST_F(CarPicturesTest, PicturesLetGoWithTheirModeAreMadeAgainWhole) {
    _skin = Assets::Load<AGameModeSkin>("modes/trucks/skin");
    for (int level = 1; level <= 27; ++level) _skin->GetUnitSkinByLevel(level);
    Screenshot();
    const std::shared_ptr<Sprite> before = _skin->GetUnitSkinByLevel(3)->SpriteFront();
    AGameModeSkin::LetPicturesGoExcept(nullptr);
    CheckEveryCar(27);
    EXPECT_EQ(_skin->GetUnitSkinByLevel(3)->SpriteFront(), before);
}

// A level's badge with its number is made once, as a picture on the page of the units' own, so that a unit and its
// badge take one call; on the screen it looks as the badge drawn with its label does, and it goes and comes back with
// the mode's pictures. A mode whose units have no pictures keeps the label.
TEST_F(CarPicturesTest, ALevelsBadgeIsAPictureBesideTheUnitsThatLooksAsTheBadgeWithItsLabel) {
    const Ref<SceneObject> badgeTemplate = Assets::FindTemplate("board/unit_level");
    ASSERT_TRUE(badgeTemplate);
    const std::shared_ptr<AUnitSkinDefinition> car = _skin->GetUnitSkinByLevel(17);
    const std::shared_ptr<Sprite> badge = _skin->GetBadge(badgeTemplate, 17, 0.5f);
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->Texture, car->SpriteFront()->Texture) << "on the page of the unit's picture";
    EXPECT_EQ(_skin->GetBadge(badgeTemplate, 17, 0.5f), badge) << "made once";
    EXPECT_NE(_skin->GetBadge(badgeTemplate, 18, 0.5f), badge);
    EXPECT_FALSE(Assets::Load<AGameModeSkin>("modes/gems/skin")->GetBadge(badgeTemplate, 17, 0.5f));

    const Ref<SceneObject> live = Instantiate(badgeTemplate, _canvas);
    live->GetTransform().SetAnchoredPosition({-100, 0});
    live->GetComponentInChildren<Text>()->SetText("17");
    Show(badge, {100, 0}, badge->Size);
    RunFrames();
    const auto compare = [](const Bitmap& shot) {
        // A unit of the canvas is half a pixel: the badges stand 50 pixels either side of the middle.
        const int middleX = shot.Width() / 2;
        const int middleY = shot.Height() / 2;
        int differing = 0;
        int ink = 0;
        for (int y = -15; y < 15; ++y) {
            for (int x = -15; x < 15; ++x) {
                const Color32 label = shot.At(middleX - 50 + x, middleY + y);
                const Color32 picture = shot.At(middleX + 50 + x, middleY + y);
                const int most = std::max(
                    {std::abs(label.R - picture.R), std::abs(label.G - picture.G), std::abs(label.B - picture.B)});
                differing += most > 48;
                ink += picture.R < 80 && std::abs(x) < 8 && std::abs(y) < 8;
            }
        }
        return std::pair{differing, ink};
    };
    const auto [differing, ink] = compare(Screenshot());
    EXPECT_LE(differing, 12) << "of 900 pixels";
    EXPECT_GT(ink, 20) << "the number shows";

    AGameModeSkin::LetPicturesGoExcept(nullptr);
    EXPECT_GT(compare(Screenshot()).first, 100) << "let go, it draws nothing";
    EXPECT_EQ(_skin->GetBadge(badgeTemplate, 17, 0.5f), badge);
    EXPECT_LE(compare(Screenshot()).first, 12) << "made again";
}

// A unit's badges are small beside its pictures: they lie in rows of their own down from the top of the page, so that
// a row of them does not take a shelf as high as a unit's. The cars of 22 levels with every level's badge and the
// recall sign keep to one page (those of 20 did on a page of shelves alone); nothing overlaps or leaves its page.
TEST_F(CarPicturesTest, BadgesLieInABandOfTheirOwnSoTheCarsKeepToOnePageLonger) {
    const Ref<SceneObject> levelBadge = Assets::FindTemplate("board/unit_level");
    const Ref<SceneObject> recallSign = Assets::FindTemplate("board/unit_recall");
    ASSERT_TRUE(levelBadge && recallSign);
    std::vector<std::shared_ptr<Sprite>> pictures{_skin->GetBadge(recallSign, 0, 0.5f)};
    for (int level = 1; level <= 22; ++level) {
        const auto car = _skin->GetUnitSkinByLevel(level);
        pictures.insert(pictures.end(),
                        {car->SpriteFront(), car->SpriteTop(), _skin->GetBadge(levelBadge, level, 0.5f)});
    }
    const Texture* page = pictures.front()->Texture.get();
    std::vector<PixelRect> areas;
    for (const std::shared_ptr<Sprite>& picture : pictures) {
        EXPECT_EQ(picture->Texture.get(), page) << "picture " << areas.size();
        const Vec2 pageSize(page->Width(), page->Height());
        const glm::ivec2 min = glm::round(picture->Uv.Min() * pageSize);
        const glm::ivec2 size = glm::round(picture->Uv.Size() * pageSize);
        areas.push_back({min.x, min.y, size.x, size.y});
        EXPECT_EQ(PixelRect(0, 0, page->Width(), page->Height()).Intersection(areas.back()), areas.back());
    }
    for (std::size_t i = 0; i < areas.size(); ++i) {
        for (std::size_t j = i + 1; j < areas.size(); ++j) {
            EXPECT_TRUE(areas[i].Intersection(areas[j]).IsEmpty()) << "pictures " << i << " and " << j;
        }
    }

    // Made again with the rest of the cars, each is whole.
    AGameModeSkin::LetPicturesGoExcept(nullptr);
    CheckEveryCar(40);
}

// On a large screen a page of full-size pictures is four shelves high, with no rows to spare: the badges lie on the
// shelves, and the fourth shelf still takes units, so that twelve cars and their badges keep to one page.
TEST_F(CarPicturesTest, OnALargeScreenTheBadgesLeaveThePagesFourthShelfToTheUnits) {
    Screen::Resize({1080, 1920});
    const Ref<SceneObject> levelBadge = Assets::FindTemplate("board/unit_level");
    const Texture* page = _skin->GetUnitSkinByLevel(1)->SpriteFront()->Texture.get();
    float highest = 0;
    for (int level = 1; level <= 12; ++level) {
        const auto car = _skin->GetUnitSkinByLevel(level);
        ASSERT_EQ(_skin->GetBadge(levelBadge, level, 1)->Texture.get(), page) << "level " << level;
        for (const auto& picture : {car->SpriteFront(), car->SpriteTop()}) {
            ASSERT_EQ(picture->Texture.get(), page) << "level " << level;
            highest = std::max(highest, picture->Uv.Max().y * static_cast<float>(page->Height()));
        }
    }
    EXPECT_GT(highest, 0.75f * static_cast<float>(page->Height())) << "a unit on the fourth shelf";
}

// Whatever still shows a picture that was let go draws nothing there, and does not take the page's memory back for it.
TEST_F(CarPicturesTest, APictureLetGoTakesNoMemoryUntilItsModeAsksForItAgain) {
    _skin = Assets::Load<AGameModeSkin>("modes/trucks/skin");
    const std::shared_ptr<Sprite> picture = _skin->GetUnitSkinByLevel(3)->SpriteFront();
    const auto page = std::dynamic_pointer_cast<RenderTexture>(picture->Texture);
    ASSERT_TRUE(page);
    Show(picture, {0, 0}, {400, 284});
    EXPECT_THAT(Screenshot().At(270, 480), Not(IsColor("#e3dac4")));
    EXPECT_TRUE(page->IsResident());

    AGameModeSkin::LetPicturesGoExcept(nullptr);
    EXPECT_THAT(Screenshot().At(270, 480), IsColor("#e3dac4"));
    EXPECT_FALSE(page->IsResident());

    _skin->GetUnitSkinByLevel(3);
    EXPECT_THAT(Screenshot().At(270, 480), Not(IsColor("#e3dac4")));
    EXPECT_TRUE(page->IsResident());
}

// The device keeps what its last draw calls used until it draws again, which a still screen may not do for long;
// pictures let go with their mode give their memory back at once all the same.
TEST_F(CarPicturesTest, PicturesLetGoUnderAStillScreenGiveTheirMemoryBackAtOnce) {
    const auto heapInUse = [] {
        const struct mallinfo2 heap = mallinfo2();
        return heap.uordblks + heap.hblkhd;
    };
    if (heapInUse() == 0) GTEST_SKIP() << "the allocator does not count what it hands out in this build";
    _skin = Assets::Load<AGameModeSkin>("modes/trucks/skin");
    Show(_skin->GetUnitSkinByLevel(3)->SpriteFront(), {0, 0}, {400, 284});
    Screenshot();
    const std::size_t pictures = RenderTexture::ResidentBytes();
    const std::size_t before = heapInUse();

    AGameModeSkin::LetPicturesGoExcept(nullptr);
    const std::size_t page = pictures - RenderTexture::ResidentBytes();
    ASSERT_GT(page, 1'000'000u);
    EXPECT_LT(heapInUse() + page * 9 / 10, before) << "only " << before - heapInUse() << " of " << page << " bytes";
}

TEST_F(CarPicturesTest, ThePagesOfAUnitsPartsGoOnceItsPicturesAreMade) {
    _skin = Assets::Load<AGameModeSkin>("modes/trucks/skin");
    Screenshot();
    const std::size_t screensOwn = StoredTexture::ResidentBytes();
    Show(_skin->GetUnitSkinByLevel(3)->SpriteFront(), {0, 0}, {400, 284});
    EXPECT_THAT(Screenshot().At(270, 480), Not(IsColor("#e3dac4")));
    EXPECT_EQ(StoredTexture::ResidentBytes(), screensOwn);
}

// A unit found in play has its pictures made while the screen's own pages have gone, rather than beside them: the
// pages of one unit's parts take tens of megabytes. The screen's pages come back as they are drawn.
TEST_F(CarPicturesTest, APictureMadeInPlayLoadsItsPartsWhileTheScreensOwnPagesHaveGone) {
    const std::shared_ptr<Sprite> coins = Assets::Load<Sprite>("windows/art/coins_1.svg");
    const auto screensPage = std::dynamic_pointer_cast<StoredTexture>(coins->Texture);
    ASSERT_TRUE(screensPage);
    Show(coins, {0, 600}, {280, 260});
    Screenshot();
    ASSERT_TRUE(screensPage->IsResident());

    _skin = Assets::Load<AGameModeSkin>("modes/trucks/skin");
    Show(_skin->GetUnitSkinByLevel(3)->SpriteFront(), {0, 0}, {400, 284});
    EXPECT_THAT(Screenshot().At(270, 480), Not(IsColor("#e3dac4")));
    const std::vector<const StoredTexture*>& atTheMost = StoredTexture::LoadedForAMoment::ResidentAtLastEnd();
    EXPECT_THAT(atTheMost, Not(IsEmpty())) << "the parts' pages";
    EXPECT_THAT(atTheMost, Not(Contains(screensPage.get())));
    EXPECT_TRUE(screensPage->IsResident());
}

TEST_F(CarPicturesTest, SoHasEveryTruck) {
    _skin = Assets::Load<AGameModeSkin>("modes/trucks/skin");
    CheckEveryCar(27);
}

TEST_F(CarPicturesTest, SoHasEveryPlane) {
    _skin = Assets::Load<AGameModeSkin>("modes/planes/skin");
    _canvas->GetComponentInChildren<Image>()->SetColor({0.62f, 0.84f, 1});
    CheckEveryCar(27);
}

// A gem has one picture, at the size of a cell and of a row in the shop. Rough stones are small and may have gaps.
TEST_F(CarPicturesTest, SoHasEveryGem) {
    _skin = Assets::Load<AGameModeSkin>("modes/gems/skin");
    _canvas->GetComponentInChildren<Image>()->SetColor({0.23f, 0.17f, 0.29f});
    CheckEveryCar(30, Solid::Somewhere);
}

// An animal's picture is taken from its view on its pillow, painted in the level's colour.
TEST_F(CarPicturesTest, SoHasEveryAnimal) {
    _skin = Assets::Load<AGameModeSkin>("modes/animals/skin");
    _canvas->GetComponentInChildren<Image>()->SetColor({0.49f, 0.81f, 0.35f});
    CheckEveryCar(30);
}

// A burger's picture is taken from its view at rest, on its plate, however many layers it has.
TEST_F(CarPicturesTest, SoHasEveryBurger) {
    _skin = Assets::Load<AGameModeSkin>("modes/food/skin");
    _canvas->GetComponentInChildren<Image>()->SetColor({0.98f, 0.93f, 0.84f});
    CheckEveryCar(27);
}

// A tank's picture is taken from its chassis view, fully built, whatever tracks, tower and weapons it carries.
TEST_F(CarPicturesTest, SoHasEveryTank) {
    _skin = Assets::Load<AGameModeSkin>("modes/tanks/skin");
    _canvas->GetComponentInChildren<Image>()->SetColor({0.55f, 0.78f, 0.35f});
    CheckEveryCar(30);
}

// Each tank's own hull shows round its tracks, tower and weapons: drawn with the art of the last other hull below it,
// every picture looks plainly different. The fortress once wore the titan's stripe, which hid its windows and gate,
// and under the grand turret it passed for a titan.
TEST_F(CarPicturesTest, EachTankShowsItsOwnHull) {
    _skin = Assets::Load<AGameModeSkin>("modes/tanks/skin");
    const char* const layers[] = {"Fit/Tank/Body/Primer", "Fit/Tank/Body/Paint", "Fit/Tank/Body/Details/Stripe"};
    const auto art = [&](const Ref<TankView>& hull) {
        std::vector<std::shared_ptr<Sprite>> sprites;
        for (const char* layer : layers)
            sprites.push_back(hull->Object().Find(layer)->GetComponent<Image>()->GetSprite());
        return sprites;
    };
    const auto dress = [&](const Ref<TankView>& hull, const std::vector<std::shared_ptr<Sprite>>& sprites) {
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            hull->Object().Find(layers[i])->GetComponent<Image>()->SetSprite(sprites[i]);
        }
    };

    // Level by level: the tank, and the art of the last different hull below it.
    std::vector<std::pair<std::shared_ptr<const TankSkinDefinition>, Ref<TankView>>> tanks;
    Ref<TankView> hullBelow;
    for (int level = 1; level <= _skin->GetUnitSkinCount(); ++level) {
        const auto tank = std::dynamic_pointer_cast<const TankSkinDefinition>(_skin->GetUnitSkinByLevel(level));
        ASSERT_TRUE(tank && tank->ChassisTemplate);
        if (!tanks.empty() && tanks.back().first->ChassisTemplate != tank->ChassisTemplate) {
            hullBelow = tanks.back().first->ChassisTemplate;
        }
        tanks.emplace_back(tank, hullBelow);
    }

    // A picture is drawn with the next frame, so each is drawn before its hull is dressed again.
    UnitPictures pictures;
    std::vector<std::pair<std::shared_ptr<Sprite>, std::shared_ptr<Sprite>>> pairs;
    for (const auto& [tank, below] : tanks) {
        if (!below) continue;
        const Ref<TankView> hull = tank->ChassisTemplate;
        const auto own = pictures.Add(hull->Object(), tank, nullptr);
        Screenshot();
        const auto ownArt = art(hull);
        dress(hull, art(below));
        pairs.emplace_back(own, pictures.Add(hull->Object(), tank, nullptr));
        Screenshot();
        dress(hull, ownArt);
    }
    ASSERT_EQ(pairs.size(), tanks.size() - 1) << "every tank but the first has a hull below it";

    std::map<Texture*, Bitmap> pages;
    const auto corner = [&](const Sprite& sprite) -> std::pair<const Bitmap&, glm::ivec2> {
        if (!pages.contains(sprite.Texture.get())) pages.emplace(sprite.Texture.get(), sprite.Texture->ReadPixels());
        const Bitmap& page = pages.at(sprite.Texture.get());
        return {page, glm::round(sprite.Uv.Min() * Vec2(page.Width(), page.Height()))};
    };
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        SCOPED_TRACE(fmt::format("level {}", i + 2));
        const auto& [own, other] = pairs[i];
        const auto [page, a] = corner(*own);
        const auto [otherPage, b] = corner(*other);
        const glm::ivec2 size = glm::round(own->Uv.Size() * Vec2(page.Width(), page.Height()));
        int shown = 0;
        int differing = 0;
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                const Color32 p = page.At(a.x + x, a.y + y);
                const Color32 q = otherPage.At(b.x + x, b.y + y);
                if (p.A < 128 && q.A < 128) continue;
                ++shown;
                differing += std::abs(p.R - q.R) + std::abs(p.G - q.G) + std::abs(p.B - q.B) + std::abs(p.A - q.A) > 96;
            }
        }
        ASSERT_GT(shown, 0);
        // Hulls that share no outline differ in some 12 to 25 in a hundred; a hull hidden under its parts, in 6 or 7.
        EXPECT_GT(differing, shown / 11) << "of " << shown << " pixels shown";
    }
}

// A player's picture is taken from the rig dressed in its kit, standing.
TEST_F(CarPicturesTest, SoHasEveryPlayer) {
    _skin = Assets::Load<AGameModeSkin>("modes/sports/skin");
    _canvas->GetComponentInChildren<Image>()->SetColor({0.50f, 0.83f, 0.37f});
    CheckEveryCar(27);
}

TEST_F(CarPicturesTest, PaintTakesOnGreyAndLeavesInkAlone) {
    const auto paint = [&](Color32 art, const UnitMaterial& material) {
        const auto sprite = std::make_shared<Sprite>(std::make_shared<Texture>(Bitmap(2, 2, art)), Rect(0, 0, 2, 2));
        const Ref<Image> image = Show(sprite, {0, 0}, {100, 100});
        image->SetMaterial(Assets::Load<Material>("materials/ui_colorized"));
        Colorize(*image, material);
        return Screenshot().At(270, 480);
    };
    const Color red{1, 0, 0};
    const Color32 mid{128, 128, 128, 255};
    const Color32 light{190, 190, 190, 255};

    EXPECT_THAT(paint(mid, {red}), IsColor("#ff0000"));
    EXPECT_THAT(paint({31, 42, 74, 255}, {red, 1, 1, 1}), IsColor("#1f2a4a"));
    const int plain = paint(light, {red}).G;
    EXPECT_GT(paint(light, {.Color = red, .Shininess = 1}).G, plain + 20);
    EXPECT_GT(paint(light, {.Color = red, .Glossiness = 1}).G, plain + 20);
    EXPECT_GT(paint(mid, {.Color = red, .MidtoneBoost = 0.5f}).G, 40);
}

// A unit's plain parts share the colorizing material with its painted ones, so that a tank is drawn in one call a
// page: unpainted, a part keeps the pixels that the default material gives it, tint included.
TEST_F(CarPicturesTest, APartThatTakesNoPaintDrawsAsTheDefaultMaterialAndInTheSameCall) {
    const auto sprite = std::make_shared<Sprite>(std::make_shared<Texture>(Bitmap(2, 2, Color32{128, 128, 128, 200})),
                                                 Rect(0, 0, 2, 2));
    const Ref<Image> plain = Show(sprite, {-150, 0}, {100, 100});
    const Ref<Image> colorized = Show(sprite, {150, 0}, {100, 100});
    colorized->SetColor({0.4f, 0.7f, 0.9f, 0.8f});
    const Bitmap byDefault = Screenshot();

    const auto material = Assets::Load<Material>("materials/ui_colorized");
    plain->SetMaterial(material);
    colorized->SetMaterial(material);
    const Bitmap shared = Screenshot();
    EXPECT_EQ(shared.At(195, 480), byDefault.At(195, 480));
    EXPECT_EQ(shared.At(345, 480), byDefault.At(345, 480));

    const Ref<Image> painted = Show(sprite, {0, 300}, {100, 100});
    painted->SetMaterial(material);
    Colorize(*painted, {Color{1, 0, 0}});
    EXPECT_THAT(Screenshot().At(270, 330), ::testing::Not(IsColor("#808080")));
    EXPECT_EQ(CountDrawCalls(), 2) << "the ground, and the three parts";
}

}  // namespace
}  // namespace test
