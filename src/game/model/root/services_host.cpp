/*
 * Connects the services to the game by handing them one static host object at program start.
 * Remote values are passed on from RemoteConfigFetcher through callbacks, windows open through the
 * root's window manager, which has to be registered by then, and the vibration switch lives in the
 * player's saved app data. The host keeps no state of its own.
 */
#include "engine/scene/engine.h"
#include "framework/view/windows/window_manager.h"
#include "game/model/app/app_data_so.h"
#include "game/model/app/global_data.h"
#include "game/model/remote/remote_config_fetcher.h"
#include "game/model/root/tavrin_game.h"
#include "services/host.h"

namespace game {
namespace {

// The game's side of the services: they read its remote values, open their windows through its window manager and
// follow the player's saved switches.
class ServicesHost final : public services::IHost {
public:
    bool HasRemoteFetchEnded() const override { return RemoteConfigFetcher::HasFetchEnded(); }

    void GetRemoteText(std::string key, Callback<void(const std::string&)> answer) override {
        RemoteConfigFetcher::GetValue(std::move(key), {&Engine::Current(), [answer](const RemoteConfigValue& value) {
                                                           answer(value.StringValue());
                                                       }});
    }

    void GetRemoteFlag(std::string key, Callback<void(bool)> answer) override {
        RemoteConfigFetcher::GetValue(std::move(key), {&Engine::Current(), [answer](const RemoteConfigValue& value) {
                                                           // An empty value would read as false, so the answer
                                                           // is not called at all and the caller keeps its own
                                                           // default. GetRemoteText does pass empty text on.
                                                           if (value.HasValue()) answer(value.BooleanValue());
                                                       }});
    }

    bool OpenWindowOnRoot(const std::shared_ptr<WindowDefinition>& window, const Payload& context,
                          const WindowClosedCallback& onClosed) override {
        return static_cast<bool>(TavrinGame::WindowMgr()->OpenWindowOnRoot(window, context, onClosed));
    }

    bool VibrationsEnabled() const override {
        // Reads as off until the global data is loaded.
        return GlobalData::IsLoaded() && GlobalData::AppData()->VibrationsEnabled();
    }

    void SetVibrationsEnabled(bool enabled) override {
        // A change made before loading is dropped, as there is nowhere to keep it.
        if (GlobalData::IsLoaded()) GlobalData::AppData()->SetVibrationsEnabled(enabled);
    }
};

ServicesHost host;
// The variable exists only so that its initializer runs Provide during static initialization. It
// must stay below host, since objects in one source file are initialized from top to bottom.
[[maybe_unused]] const bool provided = (services::IHost::Provide(host), true);

}  // namespace
}  // namespace game
