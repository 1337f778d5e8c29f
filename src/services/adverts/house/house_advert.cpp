/*
 * Copies one advert's picture, terms and colour into the widgets of a layout.
 */
#include "services/adverts/house/house_advert.h"

#include "engine/core/fields.h"
#include "engine/locale/localize.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace services {

REGISTER_TYPE(HouseAdvertView);

void HouseAdvert::Describe(Fields& f) {
    f.Required("Picture", Picture).Required("Name", Name).Required("Slogan", Slogan)("Background", Background);
}

void HouseAdvertView::Describe(Fields& f) {
    f.Required("Picture", _picture).Required("Name", _name).Required("Slogan", _slogan);
    f.Required("Background", _background);
}

// Sets all four parts on each call, so nothing of the advert shown before stays behind when the
// view is used again.
void HouseAdvertView::Show(const HouseAdvert& advert) {
    _picture->SetSprite(advert.Picture);
    _name->SetTerm(advert.Name);
    _slogan->SetTerm(advert.Slogan);
    _background->SetColor(advert.Background);
}

}  // namespace services
