/*
 * Registers the four car views instantiated from the header's two templates.
 */
#include "game/world/views/car_view_variants.h"

namespace game {

REGISTER_TYPE(NeonCarViewInSlot);
REGISTER_TYPE(NeonCarViewOnTrack);
REGISTER_TYPE(TruckCarViewInSlot);
REGISTER_TYPE(TruckCarViewOnTrack);

}  // namespace game
