#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/platform/files.h"

namespace engine {

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

// What the game needs to know about the device it runs on. Main thread only.
class Device {
public:
    // The user's data folder (XDG_DATA_HOME, else ~/.local/share) with the company and the product as sub-folders;
    // an empty name is skipped.
    static Path DefaultSaveDirectory(std::string_view product, std::string_view company = {});

    // The text that save keys are derived from. It is made from the machine's identity and then kept beside the saves:
    // they survive a reinstalled system or a move to a new machine, and also the loss of that one file.
    static const std::string& UniqueIdentifier();
    // Tells whether the saves beside it were made with an identifier; nothing when there is none to tell by. It helps
    // to choose between the candidates when the kept identifier is damaged or missing.
    using IdentifierTest = std::function<std::optional<bool>(const std::string& identifier)>;
    static void SetIdentifierTest(IdentifierTest test);
    // True when the kept identifier was damaged, or missing beside saves that it does not open; a damaged one is kept
    // beside the saves as device.id.bkp.
    static bool IdentifierWasLost();
    // Writes the identifier beside the saves again, as after their loss.
    static void KeepIdentifier();

    // Whether a network interface is up; it says nothing of whether a server would answer.
    static NetworkReachability Reachability();
    // Fixes the answer for this run. A deterministic run is online unless it is told otherwise.
    static void OverrideReachability(std::optional<NetworkReachability> reachability);

    // Has the browser or the store show the address. Any scheme but https and market is refused with a warning.
    static bool OpenUrl(const std::string& url);
    // The addresses that have passed: the host opens them, and a run without one opens nothing.
    static inline PerRunSignal<const std::string&> OnOpenUrl;

    // Whether another application is on the device, by its reverse-domain name. Asks the system every time.
    static bool IsApplicationInstalled(std::string_view identifier);
};

}  // namespace engine
