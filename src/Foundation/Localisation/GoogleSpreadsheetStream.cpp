/*
 * Requests a spreadsheet export over HTTP and reports the outcome to a callback. Constructing a
 * stream sends the request, but only `FetchSpreadsheet` starts the routine that waits for the
 * reply and calls `Finish`. The status and contents are set before the callback runs, so it sees
 * the final state.
 */
#include "Foundation/Localisation/GoogleSpreadsheetStream.h"

#include "Engine/Core/Strings.h"
#include "Platform/Host.h"
#include "Platform/Http.h"
#include "Platform/Log.h"

namespace Quorvant {

std::shared_ptr<GoogleSpreadsheetStream> GoogleSpreadsheetStream::FetchSpreadsheet(std::string documentId,
                                                                                   Handle<Component> owner,
                                                                                   Callback onFetchEnded,
                                                                                   std::string sheetId) {
    if (!owner)
        Fail(
            "FetchSpreadsheet Invoked. However, you CANNOT have the owningScript be NULL. This is a critical "
            "item");
    auto stream = std::make_shared<GoogleSpreadsheetStream>(std::move(documentId), std::move(sheetId),
                                                            std::move(onFetchEnded));
    owner->StartRoutine(Watch(stream));
    return stream;
}

// Quotes are stripped from the ends only, however many there are, and those inside stay. For
// example, "Hi<c> you" in quotes becomes Hi, you without them.
std::string GoogleSpreadsheetStream::DecodeHTMLChars(std::string_view text) {
    while (text.starts_with('"')) text.remove_prefix(1);
    while (text.ends_with('"')) text.remove_suffix(1);
    return Replaced(Replaced(Replaced(text, "\\", ""), "<br>", "\n"), "<c>", ",");
}

// `FullURL` reads the members `documentId` and `sheetId`, so both must stay declared before
// `reply`, as members are initialised in that order.
GoogleSpreadsheetStream::GoogleSpreadsheetStream(std::string documentId, std::string sheetId,
                                                 Callback onFetchEnded)
    : documentId(std::move(documentId)),
      sheetId(std::move(sheetId)),
      onFetchEnded(std::move(onFetchEnded)),
      reply(Platform::Host::Current().http->Get(FullURL())) {}

// A sheet id of 7 adds "&gid=7"; an empty one leaves the parameter out.
std::string GoogleSpreadsheetStream::FullURL() const {
    return fmt::format("{}/spreadsheets/d/{}/export?format=tsv{}",
                       Platform::Host::Current().settings.spreadsheetHost,
                       Platform::EscapeForAddress(documentId),
                       sheetId.empty() ? "" : "&gid=" + Platform::EscapeForAddress(sheetId));
}

// The pointer is taken by value, so the waiting routine keeps the stream alive even if the caller
// drops its own.
Routine GoogleSpreadsheetStream::Watch(std::shared_ptr<GoogleSpreadsheetStream> stream) {
    while (!stream->reply->done) co_await OneFrame();
    stream->Finish();
}

void GoogleSpreadsheetStream::Finish() {
    if (reply->error.empty()) {
        contents = reply->text;
        status = FetchStatus::Success;
    } else {
        Log::Error("Failed to communicate with \"{}\"... Error returned as {}", FullURL(), reply->error);
        status = FetchStatus::Failed;
    }
    if (onFetchEnded) onFetchEnded(*this, status);
}

}  // namespace Quorvant
