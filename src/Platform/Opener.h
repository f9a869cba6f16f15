#pragma once

#include <string>
#include <vector>

namespace Platform {

/// What is offered to the share sheet. Empty texts are left out.
struct ShareRequest {
    std::string body;
    std::string filePath;
    std::string address;
    std::string subject;
    std::string mimeType;
    bool showChooser = true;
    std::string chooserTitle;
};

/// Hands things over to other programs.
class Opener {
public:
    virtual ~Opener() = default;

    /// Opens a web address or a store page in the browser or the store.
    virtual void OpenAddress(const std::string& address) = 0;
    /// Opens the share sheet.
    virtual void Share(const ShareRequest& request) = 0;
};

/// Uses the desktop's own opener, with no shell in between. A share shows the file and puts its text on
/// the clipboard.
class DesktopOpener : public Opener {
public:
    void OpenAddress(const std::string& address) override;
    void Share(const ShareRequest& request) override;
};

/// Opens nothing and remembers what was asked, for runs that nobody watches.
class RecordingOpener : public Opener {
public:
    void OpenAddress(const std::string& address) override { addresses.push_back(address); }
    void Share(const ShareRequest& request) override { shares.push_back(request); }

    std::vector<std::string> addresses;
    std::vector<ShareRequest> shares;
};

}  // namespace Platform
