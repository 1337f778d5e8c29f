/*
 * Holds the clips as plain public members and leaves the choice and the playing of them to its
 * users.
 */
#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "game/prelude.h"

namespace game {

// A game mode's sound effects, by the part they play. A mode leaves out those that it has no use for.
class SoundModel : public Described {
public:
    void Describe(Fields& f) override;

    // A sound that the data leaves out keeps its default value, so check a clip before relying on
    // it.
    SoundClipPtr ButtonClick;
    SoundClipPtr InsufficientFunds;
    SoundClipPtr HighlightSlot;
    SoundClipPtr SwapEffect;
    SoundClipPtr MergeEffect;
    SoundClipPtr MergeEffectInWindow;
    // A list, unlike its neighbours. It may be empty, so check its size before picking an entry.
    std::vector<SoundClipPtr> AttachCarPart;
    SoundClipPtr SprayPaint;
    SoundClipPtr SuccessCelebration;
    SoundClipPtr LuckyWheelBump;
    SoundClipPtr LevelUpStar;
    SoundClipPtr XPStarFly;
    SoundClipPtr NewSlotArrivalAnim;
    SoundClipPtr StartConstruction;
    SoundClipPtr PickaxeHit;
    SoundClipPtr TurboEffect;
    // The three mumbles are separate members, not a list; code that varies between them has to
    // name each one.
    SoundClipPtr MechanicMumble1;
    SoundClipPtr MechanicMumble2;
    SoundClipPtr MechanicMumble3;
    SoundClipPtr MechanicFreakOut;
    SoundClipPtr MechanicChangePose;
    SoundClipPtr BoxArrival;
    SoundClipPtr OpenBoxWindup;
    SoundClipPtr OpenBox;
    SoundClipPtr CoinSplash;
    SoundClipPtr CashRegister;
    SoundClipPtr PutCarOnTrack;
    SoundClipPtr TankShoot;
    SoundClipPtr Explosion;
    SoundClipPtr PrepareFoodLoop;
    SoundClipPtr TossFood;
    SoundClipPtr FoodConveyorBeltImpact;
    SoundClipPtr GrabFood;
    SoundClipPtr BallKick;
    SoundClipPtr BallHitGoal;
    SoundClipPtr BallHitBar;
};

}  // namespace game
