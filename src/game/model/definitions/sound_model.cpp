/*
 * Binds each sound of the model to a data key spelled like its member. A new sound therefore takes
 * two steps: a member in the class and a line in Describe, without which the data cannot reach it.
 */
#include "game/model/definitions/sound_model.h"

#include "engine/core/fields.h"

namespace game {

REGISTER_TYPE(SoundModel);

// No key goes through f.Required, in keeping with modes that leave sounds out.
void SoundModel::Describe(Fields& f) {
    f("ButtonClick", ButtonClick);
    f("InsufficientFunds", InsufficientFunds);
    f("HighlightSlot", HighlightSlot);
    f("SwapEffect", SwapEffect);
    f("MergeEffect", MergeEffect);
    f("MergeEffectInWindow", MergeEffectInWindow);
    // The one key that holds a list of clips; the call looks the same because the member's type
    // decides.
    f("AttachCarPart", AttachCarPart);
    f("SprayPaint", SprayPaint);
    f("SuccessCelebration", SuccessCelebration);
    f("LuckyWheelBump", LuckyWheelBump);
    f("LevelUpStar", LevelUpStar);
    f("XPStarFly", XPStarFly);
    f("NewSlotArrivalAnim", NewSlotArrivalAnim);
    f("StartConstruction", StartConstruction);
    f("PickaxeHit", PickaxeHit);
    f("TurboEffect", TurboEffect);
    f("MechanicMumble1", MechanicMumble1);
    f("MechanicMumble2", MechanicMumble2);
    f("MechanicMumble3", MechanicMumble3);
    f("MechanicFreakOut", MechanicFreakOut);
    f("MechanicChangePose", MechanicChangePose);
    f("BoxArrival", BoxArrival);
    f("OpenBoxWindup", OpenBoxWindup);
    f("OpenBox", OpenBox);
    f("CoinSplash", CoinSplash);
    f("CashRegister", CashRegister);
    f("PutCarOnTrack", PutCarOnTrack);
    f("TankShoot", TankShoot);
    f("Explosion", Explosion);
    f("PrepareFoodLoop", PrepareFoodLoop);
    f("TossFood", TossFood);
    f("FoodConveyorBeltImpact", FoodConveyorBeltImpact);
    f("GrabFood", GrabFood);
    f("BallKick", BallKick);
    f("BallHitGoal", BallHitGoal);
    f("BallHitBar", BallHitBar);
}

}  // namespace game
