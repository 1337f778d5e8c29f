/*
 * Derives and keeps the identifier that belongs to the saves, and answers questions about network,
 * links and installed applications. One state object is shared by the functions: the first request
 * for the identifier loads device.id, or falls back on a hash of the machine's identity, and
 * caches the result together with whether it was lost. A test for choosing between candidates must
 * therefore be set before that first request. Network and application queries ask the system on
 * each call, unless the network answer is overridden or the run is deterministic.
 */
#include "engine/platform/device.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/platform/application.h"
#include "engine/platform/cipher.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

constexpr std::size_t IdentifierLength = 32;

struct DeviceState {
    std::string Identifier;
    Device::IdentifierTest Test;
    bool Lost = false;
    std::optional<NetworkReachability> Reachability;
};

PerRun<DeviceState> state;

Path EnvironmentPath(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Without slashes a name stays one path component: "Acme/Games" becomes "AcmeGames", and a leading
// slash cannot make the path operator drop the folders before it.
std::string FolderName(std::string_view name) {
    std::string cleaned(name);
    std::erase_if(cleaned, [](char c) { return c == '/' || c == '\0'; });
    return cleaned;
}

// Hashed, since the system's own identifier is not meant to leave it.
std::string MachineIdentifier() {
    std::string machine;
    try {
        machine = ReadFile("/etc/machine-id").value_or("");
    } catch (const std::system_error&) {
        // A machine that hides its identity counts as one that has none.
    }
    // The file's bytes are hashed as read, line end included; trimming them, or changing the salt
    // or the length, would give the same machine another identifier.
    return cipher::Sha256Hex(IDENTIFIER_SALT + machine).substr(0, IdentifierLength);
}

// The checksum tells a damaged file from the identifier of another machine.
std::string WithChecksum(const std::string& identifier) {
    return identifier + " " + cipher::Sha256Hex(identifier).substr(0, 8) + "\n";
}

bool LooksLikeIdentifier(std::string_view text) {
    return text.size() == IdentifierLength &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// The saves decide between what is left of the kept identifier and the machine's own; without saves to open, the
// machine's is as good as any.
std::string ChooseIdentifier(const std::optional<std::string>& text, const std::string& machine, bool& lost) {
    std::vector<std::string> candidates;
    // Only the first 32 characters have to be intact here, so a file with a damaged checksum still
    // offers its identifier, ahead of the machine's.
    if (text && LooksLikeIdentifier(text->substr(0, IdentifierLength))) candidates.push_back(text->substr(0, 32));
    candidates.push_back(machine);
    // Three answers are kept apart: true ends the search, false means that saves exist which this
    // candidate does not open, and nothing means there was no way to tell. Only false for the
    // machine's own counts as a loss.
    std::optional<bool> opensMachines;
    for (const std::string& candidate : candidates) {
        const std::optional<bool> opens = state->Test ? state->Test(candidate) : std::nullopt;
        if (opens == true) return candidate;
        if (candidate == machine) opensMachines = opens;
    }
    // Saves that none of them opens have lost their identifier.
    lost = opensMachines == false;
    return machine;
}

// An intact file wins without a test. Otherwise an identifier is chosen and written back, and if
// that fails it still serves for this run.
std::string LoadIdentifier(const Path& directory) {
    const Path file = directory / "device.id";
    const std::string machine = MachineIdentifier();
    std::optional<std::string> text;
    try {
        text = ReadFile(file);
    } catch (const std::system_error& error) {
        // Out of reach is not lost: it is left alone.
        Log::Warning("[Device] The identifier beside the saves cannot be read: {}", error.what());
        return machine;
    }
    // An intact file has 42 characters: 32 of identifier, a space, 8 of checksum and a line end. A
    // file cut to 32 or fewer cannot match, since the expected text is always 10 longer than what
    // was taken from it.
    if (text && *text == WithChecksum(text->substr(0, IdentifierLength))) return text->substr(0, IdentifierLength);

    const std::string identifier = ChooseIdentifier(text, machine, state->Lost);
    try {
        FileSystem::Current().CreateDirectories(directory);
        if (text) {
            // An identifier is never overwritten without a copy: the one that is set aside may still be needed.
            Log::Warning("[Device] {} is damaged; it is kept as device.id.bkp", file.string());
            const Path backup = directory / "device.id.bkp";
            // Only the first damaged file is kept, so later damage cannot replace that copy. If
            // writing it throws, the file itself is not replaced either.
            if (!FileSystem::Current().Exists(backup)) ReplaceFile(backup, *text);
        }
        ReplaceFile(file, WithChecksum(identifier));
    } catch (const std::system_error& error) {
        Log::Warning("[Device] The identifier cannot be kept with the saves: {}", error.what());
    }
    if (state->Lost) Log::Error("[Device] The saves in {} were made with another identifier", directory.string());
    return identifier;
}

// The system lists an interface once per address, and an entry may have none, hence the null
// check. Requiring an IP address leaves out links that are up but have not been given one.
bool IsConnected(const ifaddrs& link) {
    const bool running = (link.ifa_flags & IFF_RUNNING) && !(link.ifa_flags & IFF_LOOPBACK);
    return running && link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
}

// Spaces, control characters and bytes beyond ASCII are refused, whether char is signed or not.
// The schemes must be in lower case, and an empty address fails for want of one.
bool IsSafeUrl(std::string_view url) {
    const bool isPrintable = std::ranges::all_of(url, [](char c) { return c > ' ' && c <= '~'; });
    return isPrintable && (url.starts_with("https://") || url.starts_with("market://"));
}

Path UserDataDirectory() {
    const Path directory = EnvironmentPath("XDG_DATA_HOME");
    return directory.empty() ? EnvironmentPath("HOME") / ".local/share" : directory;
}

}  // namespace

Path Device::DefaultSaveDirectory(std::string_view product, std::string_view company) {
    Path directory = UserDataDirectory();
    for (const std::string& folder : {FolderName(company), FolderName(product)}) {
        if (!folder.empty()) directory /= folder;
    }
    return directory;
}

// An empty string means not loaded yet; after that the files are not read again.
const std::string& Device::UniqueIdentifier() {
    if (state->Identifier.empty()) state->Identifier = LoadIdentifier(Application::SaveDirectory());
    return state->Identifier;
}

void Device::SetIdentifierTest(IdentifierTest test) {
    state->Test = std::move(test);
}

// Stays false until UniqueIdentifier has loaded the identifier, so ask for that first.
bool Device::IdentifierWasLost() {
    return state->Lost;
}

// Writes the cached identifier without loading one, so it does nothing before the first
// UniqueIdentifier.
void Device::KeepIdentifier() {
    if (state->Identifier.empty()) return;
    try {
        ReplaceFile(Application::SaveDirectory() / "device.id", WithChecksum(state->Identifier));
    } catch (const std::system_error& error) {
        Log::Warning("[Device] The identifier cannot be kept with the saves: {}", error.what());
    }
}

NetworkReachability Device::Reachability() {
    if (state->Reachability) return *state->Reachability;
    if (Engine::Options().Deterministic) return NetworkReachability::ViaLocalAreaNetwork;

    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return NetworkReachability::NotReachable;
    // Frees the list on each of the returns below.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);

    auto best = NetworkReachability::NotReachable;
    for (const ifaddrs* link = first; link; link = link->ifa_next) {
        if (!IsConnected(*link)) continue;
        // An interface whose name starts with "ww" counts as a modem. It is only a fallback: with
        // "wwan0" and "wlan0" both up, the local network is the answer in either order.
        const bool modem = std::string_view(link->ifa_name).starts_with("ww");
        if (!modem) return NetworkReachability::ViaLocalAreaNetwork;
        best = NetworkReachability::ViaCarrierDataNetwork;
    }
    return best;
}

void Device::OverrideReachability(std::optional<NetworkReachability> reachability) {
    state->Reachability = reachability;
}

// True means that the address was passed to the signal, not that anything opened it.
bool Device::OpenUrl(const std::string& url) {
    if (!IsSafeUrl(url)) {
        Log::Warning("[Device] '{}' is not opened: only https and market addresses are", url);
        return false;
    }
    Log::Info("[Device] Opening {}", url);
    OnOpenUrl.Dispatch(url);
    return true;
}

// On a desktop, an application is installed if it has a menu entry in one of the data folders.
bool Device::IsApplicationInstalled(std::string_view identifier) {
    // A name that FolderName would change contains a slash or a null character and cannot be the
    // name of one menu entry.
    if (identifier.empty() || FolderName(identifier) != identifier) return false;
    const auto hasEntry = [&](const Path& folder) {
        // With an error code instead of an exception, a folder that cannot be searched counts as
        // one without the entry.
        std::error_code unreadable;
        return std::filesystem::exists(folder / "applications" / (std::string(identifier) + ".desktop"), unreadable);
    };
    if (hasEntry(UserDataDirectory())) return true;

    const std::string shared = EnvironmentPath("XDG_DATA_DIRS");
    std::istringstream folders(shared.empty() ? "/usr/local/share:/usr/share" : shared);
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (hasEntry(folder)) return true;
    }
    return false;
}

}  // namespace engine
