// The clipboard: a store of data by format. The calls follow the open, empty,
// set, close order the program's code expects; one owner at a time holds the
// clipboard open. Plain text (CF_TEXT) is the desktop's clipboard once a
// display installs it (SetSystemClipboard): put there for other programs and
// read from there whoever put it; the other formats stay in this process.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

using ClipboardFormat = unsigned;
// Any window-like object may own the clipboard; it is only compared.
using ClipboardOwner = const void*;

// Standard formats, with their usual numbers.
constexpr ClipboardFormat CF_TEXT = 1;
constexpr ClipboardFormat CF_UNICODETEXT = 13;

// A format of the program's own, by name: the same name gives the same number
// (0xC000 and up) for the life of the process; an empty name gives 0.
ClipboardFormat RegisterClipboardFormat(std::string_view name);

// False when another owner holds the clipboard open.
bool OpenClipboard(ClipboardOwner owner);
// False when the caller did not open it.
bool CloseClipboard();
// Removes every format; the opener becomes the owner. Needs the clipboard open.
bool EmptyClipboard();
// Stores `data` under `format`, replacing what it held. Needs the clipboard open.
bool SetClipboardData(ClipboardFormat format, std::string data);
// The data of `format`, if any. Reading needs no opening here.
std::optional<std::string> GetClipboardData(ClipboardFormat format);
bool IsClipboardFormatAvailable(ClipboardFormat format);
ClipboardOwner GetClipboardOwner();

// Plain text (CF_TEXT, 8-bit in the code page); empty when there is none.
std::string GetClipboardText();

// The desktop's clipboard, shared with other programs, as UTF-8 text. A
// display back end installs its own; without one the text stays in this
// process. The setter answers whether the text was taken.
struct SystemClipboard {
    std::function<std::string()> get;
    std::function<bool(const std::string&)> set;
    // Whether there is text to paste, without fetching it (empty: fetch it).
    std::function<bool()> has;
};
// Installs `hooks` (empty ones restore the in-process text) and returns the
// previous ones.
SystemClipboard SetSystemClipboard(SystemClipboard hooks);
std::string GetSystemClipboardText();
bool HasSystemClipboardText();
bool SetSystemClipboardText(const std::string& text);

// Records what is put on the clipboard while it lives, and can make the
// clipboard refuse to open (another program holding it). The clipboard's
// content is saved on construction and restored on destruction.
class ScopedClipboardRecorder {
public:
    struct Put {
        ClipboardOwner owner;
        ClipboardFormat format;
        std::string data;
    };

    ScopedClipboardRecorder();
    ~ScopedClipboardRecorder();
    ScopedClipboardRecorder(const ScopedClipboardRecorder&) = delete;
    ScopedClipboardRecorder& operator=(const ScopedClipboardRecorder&) = delete;

    // While true, OpenClipboard fails.
    void SetBusy(bool busy);
    const std::vector<Put>& Puts() const { return puts_; }

private:
    friend bool SetClipboardData(ClipboardFormat, std::string);
    std::vector<Put> puts_;
    std::vector<std::pair<ClipboardFormat, std::string>> savedData_;
    ClipboardOwner savedOwner_ = nullptr;
    ScopedClipboardRecorder* previous_ = nullptr;
};

}  // namespace platform
