/*
 * Reads and writes whole text files with line end conversion, and puts text on the clipboard,
 * telling the user of failures. Reading cuts the bytes at LF, strips the line's trailing CRs and
 * joins the lines with CR LF; writing puts a CR before each LF and ends the file with one more
 * line end. The two fit together: CR LF text is stored with CR CR LF, and reading turns that back
 * into a single line end.
 */
#include "common/TextFile.h"

#include "common/StandardMessages.h"
#include "common/TextUtils.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/StoredFolder.h"
#include "resource.h"

#include <cerrno>
#include <new>

namespace {

void ShowCouldNotOpen(const std::string& path)
{
    platform::AfxMessageBox(platform::LoadString(IDS_COULD_NOT_OPEN_FILE) + " " + platform::ShownPathOf(path));
}

void ReplaceAll(std::string& text, char from, const char* to)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == from)
            out += to;
        else
            out += c;
    }
    text = std::move(out);
}

// A file with CR-only line ends reaches here as one line: a CR inside the line
// ends a line of its own, however few there are. CRs at the end of a line
// (the CR CR LF that WriteTextFile stores) belong to its line end.
std::string SplitAtLoneCRs(const std::string& line)
{
    std::size_t last = line.find_last_not_of('\r');
    std::string out;
    if (last == std::string::npos)
        return out;
    out.reserve(line.size() + 8);
    // For example "a\rb\r" becomes "a\r\nb": the inner CR ends a line and the last one is dropped.
    for (std::size_t i = 0; i <= last; ++i) {
        if (line[i] == '\r')
            out += "\r\n";
        else
            out += line[i];
    }
    return out;
}

void AppendLine(std::string& content, std::string line)
{
    line = SplitAtLoneCRs(line);
    // The separator goes before a line, so "a\nb\n" gives "a\r\nb" with no line end after the last
    // line.
    if (!content.empty())
        content += "\r\n";
    ReplaceAll(line, '\t', "   ");
    content += line;
}

}  // namespace

// The text is appended to `content`, which must be empty on entry to get the file alone; on
// failure it stays untouched.
bool ReadTextFile(const std::string& path, std::string& content)
{
    std::string bytes;
    int error = 0;
    if (!platform::ReadWholeFile(platform::MapPath(path), bytes, &error)) {
        // These causes get the plain message; others add the system's reason.
        if (error == ENOENT || error == EACCES || error == ENOTDIR || error == ELOOP || error == ENAMETOOLONG)
            ShowCouldNotOpen(path);
        else
            ShowErrorMessage(platform::LoadString(IDS_COULD_NOT_OPEN_FILE) + " " + platform::ShownPathOf(path), error);
        return false;
    }
    // Lines end at LF; the CR of a CR LF pair belongs to the line end.
    std::size_t from = 0;
    while (from < bytes.size()) {
        std::size_t end = bytes.find('\n', from);
        std::size_t next = end == std::string::npos ? bytes.size() : end + 1;
        std::size_t stop = end == std::string::npos ? bytes.size() : end;
        // The check against `from` keeps an empty line from looking back into the line before it.
        if (end != std::string::npos && stop > from && bytes[stop - 1] == '\r')
            --stop;
        AppendLine(content, bytes.substr(from, stop - from));
        from = next;
    }
    if (content.compare(0, 3, "\xEF\xBB\xBF") == 0)
        content.erase(0, 3);
    return true;
}

bool WriteTextFile(const std::string& path, const std::string& content)
{
    std::string bytes;
    bytes.reserve(content.size() + content.size() / 16 + 2);
    for (char c : content) {
        if (c == '\n')
            bytes += '\r';
        bytes += c;
    }
    bytes += "\r\n";
    int error = 0;
    switch (platform::WriteWholeFile(platform::MapPath(path), bytes, &error)) {
    case platform::WriteFailure::None:
        return true;
    case platform::WriteFailure::Create:
        ShowCouldNotOpen(path);
        return false;
    case platform::WriteFailure::Write:
        ShowErrorMessage(platform::ShownPathOf(path), error);
        return false;
    }
    return false;
}

void CopyTextToClipboard(platform::ClipboardOwner owner, const std::string& text)
{
    if (text.empty())
        return;
    // The copy is made before the clipboard is opened, so running out of memory leaves the
    // clipboard's contents alone.
    std::string copy;
    try {
        copy = text;
    } catch (const std::bad_alloc&) {
        platform::AfxMessageBox("Error copying text to the Clipboard.");
        return;
    }
    if (!platform::OpenClipboard(owner)) {
        platform::AfxMessageBox("Clipboard is not available.");
        return;
    }
    bool stored = platform::EmptyClipboard() && platform::SetClipboardData(platform::CF_TEXT, std::move(copy));
    // Closed whether or not storing worked, and before a message box waits for the user.
    platform::CloseClipboard();
    if (!stored) {
        platform::AfxMessageBox("Error copying text to the Clipboard.");
        return;
    }
    platform::AfxMessageBox(platform::LoadString(IDS_COPIED_TO_CLIPBOARD));
}
