/*
 * Copies one record's described fields into another through their Fields views.
 */
#include "game/model/records/save_record.h"

#include "engine/core/fields.h"

namespace game {

void ASaveRecord::TakeFieldsOf(const ASaveRecord& other) {
    Fields::Of(other).CopyTo(Fields::Of(*this), {});
}

}  // namespace game
