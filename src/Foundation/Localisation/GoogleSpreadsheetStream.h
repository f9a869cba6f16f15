#pragma once

#include <memory>

#include "Engine/Scene/Component.h"

namespace Platform {
struct HttpReply;
}

namespace Quorvant {

/// Downloads a shared spreadsheet as tab-separated text, from the host in the service settings.
class GoogleSpreadsheetStream {
public:
    enum class FetchStatus { Running, Failed, Success };
    using Callback = std::function<void(const GoogleSpreadsheetStream&, FetchStatus)>;

    /// Sends the request and watches it with a routine on `owner`, without which it fails.
    static std::shared_ptr<GoogleSpreadsheetStream> FetchSpreadsheet(std::string documentId,
                                                                     Handle<Component> owner,
                                                                     Callback onFetchEnded,
                                                                     std::string sheetId = {});
    /// Drops a cell's surrounding quotes and its backslashes, and turns <br> into a line break and <c> into a
    /// comma.
    static std::string DecodeHTMLChars(std::string_view text);

    /// Sends the request.
    GoogleSpreadsheetStream(std::string documentId, std::string sheetId, Callback onFetchEnded);

    FetchStatus Status() const { return status; }
    const std::string& DocumentID() const { return documentId; }
    const std::string& SheetID() const { return sheetId; }
    /// Empty until the fetch has succeeded.
    const std::string& DocumentContents() const { return contents; }
    std::string FullURL() const;

private:
    static Routine Watch(std::shared_ptr<GoogleSpreadsheetStream> stream);
    void Finish();

    std::string documentId, sheetId;
    Callback onFetchEnded;
    std::shared_ptr<const Platform::HttpReply> reply;
    FetchStatus status = FetchStatus::Running;
    std::string contents;
};

}  // namespace Quorvant
