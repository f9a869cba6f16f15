#include "Platform/Opener.h"

#include <SDL.h>

#include <filesystem>

#include "Platform/Http.h"
#include "Platform/Log.h"

namespace Platform {

void DesktopOpener::OpenAddress(const std::string& address) {
    // Without a scheme the opener would take the text for one of its options, or for a local file.
    if (address.find(':') == std::string::npos || !SDL_isalpha(address[0])) {
        return Log::Error("'{}' is not an address that can be opened", address);
    }
    if (SDL_OpenURL(address.c_str()) != 0) Log::Warning("Cannot open {}: {}", address, SDL_GetError());
}

void DesktopOpener::Share(const ShareRequest& request) {
    if (!request.body.empty()) SDL_SetClipboardText(request.body.c_str());
    if (request.filePath.empty()) return OpenAddress(request.address);
    std::string address = "file://";
    for (const auto& part : std::filesystem::absolute(request.filePath).relative_path()) {
        address += "/" + EscapeForAddress(part.string());
    }
    OpenAddress(address);
}

}  // namespace Platform
