#pragma once

#include <map>

#include "engine/core/random.h"
#include "soak/life.h"

namespace soak {

// Does things to the game at random: some that a player would, so that the game goes on, and many that none should.
class Monkey {
public:
    // It seeks out the controls that have `favourite` in their path.
    Monkey(std::uint64_t seed, std::string favourite) : _random(seed), _favourite(std::move(favourite)) {}

    void Act(Life& life);
    // Whether it has a frame drawn now and then. The first of a life is costly.
    void SetDraws(bool draws) { _draws = draws; }
    // Seconds to move the clock by: from a moment to a year, and backwards one time in four.
    double ClockJump();

    // How often each control has been tapped, by path.
    const std::map<std::string, int>& Taps() const { return _taps; }
    // The path of the control that was picked last.
    const std::string& LastPicked() const { return _lastPicked; }

private:
    bool TapFavourite(Life& life);
    void TapControl(Life& life);
    void TapTwoControlsAtOnce(Life& life);
    void TapAnywhere(Life& life);
    void PlayWell(Life& life);
    void DragAnything(Life& life);
    void HoldOrRelease(Life& life);
    void Scroll(Life& life);
    void PressBack(Life& life);
    void Type(Life& life);
    void Wait(Life& life);
    void GoAway(Life& life);
    void Draw(Life& life);

    const Value& PickControl(const Value::List& controls);
    std::string AnyPoint(const Life& life);
    // A cell, the track, the bin, or any point.
    std::string AnyTarget(Life& life);
    bool OneIn(int chances) { return _random.Range(0, chances) == 0; }

    Random _random;
    std::string _favourite;
    bool _draws = true;
    std::map<std::string, int> _taps;
    std::string _lastPicked;
};

}  // namespace soak
