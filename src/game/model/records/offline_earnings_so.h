#pragma once

#include "engine/core/date_time.h"
#include "game/model/records/save_record.h"

namespace game {

// When the player last left one game mode.
class OfflineEarningsSO : public ASaveRecord {
public:
    void Describe(Fields& f) override;
    void WriteDefaults() override;

    DateTime StartOffline() const { return _startOffline; }
    void SetStartOffline(DateTime time, DirtyFlag flag = DirtyFlag::OnPause);

private:
    DateTime _startOffline = DateTime::Min();
};

}  // namespace game
