#include "services/host.h"

namespace services {
namespace {

class NoHost final : public IHost {
public:
    bool HasRemoteFetchEnded() const override { return true; }
    void GetRemoteText(std::string, Callback<void(const std::string&)> answer) override { answer(std::string()); }
    void GetRemoteFlag(std::string, Callback<void(bool)>) override {}
    bool OpenWindowOnRoot(const std::shared_ptr<WindowDefinition>&, const Payload&,
                          const WindowClosedCallback&) override {
        return false;
    }
    bool VibrationsEnabled() const override { return false; }
    void SetVibrationsEnabled(bool) override {}
};

// Set while the program loads, before any run, and never again: it is no state of a run.
IHost* provided = nullptr;

}  // namespace

IHost& IHost::Current() {
    static NoHost none;
    return provided ? *provided : none;
}

void IHost::Provide(IHost& host) {
    provided = &host;
}

}  // namespace services
