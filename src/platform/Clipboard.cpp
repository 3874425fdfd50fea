/*
 * Keeps two stores, each behind its own mutex: the formats held in this process, with the open and
 * owner state, and the desktop clipboard's hooks with a fallback text. Writing needs the clipboard
 * open; reading does not. CF_TEXT is converted between the code page and UTF-8 on its way to and
 * from the desktop, and takes that path only while a set hook is installed. A recorder hangs
 * itself into the first store to log what is written.
 */
#include "platform/Clipboard.h"

#include "platform/CodePage.h"

#include <map>
#include <mutex>

namespace platform {

namespace {

struct Store {
    std::mutex mutex;
    std::map<ClipboardFormat, std::string> data;
    std::map<std::string, ClipboardFormat, std::less<>> registered;
    bool open = false;
    ClipboardOwner opener = nullptr;
    ClipboardOwner owner = nullptr;
    bool busy = false;
    ScopedClipboardRecorder* recorder = nullptr;
};

Store& TheStore()
{
    // Built on first use, so it is ready even for calls made during static initialisation.
    static Store store;
    return store;
}

// Whether a display has installed the desktop's clipboard.
bool HasSystemClipboard();

}  // namespace

ClipboardFormat RegisterClipboardFormat(std::string_view name)
{
    if (name.empty())
        return 0;
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    auto it = s.registered.find(name);
    if (it != s.registered.end())
        return it->second;
    // Numbers follow the count of names so far, 0xC000 and then 0xC001; names are not removed, so
    // no number is given twice.
    ClipboardFormat format = 0xC000 + static_cast<ClipboardFormat>(s.registered.size());
    s.registered.emplace(std::string(name), format);
    return format;
}

bool OpenClipboard(ClipboardOwner owner)
{
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    // The same owner may open again while it holds the clipboard, but a single close ends it.
    if (s.busy || (s.open && s.opener != owner))
        return false;
    s.open = true;
    s.opener = owner;
    return true;
}

bool CloseClipboard()
{
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    if (!s.open)
        return false;
    s.open = false;
    s.opener = nullptr;
    return true;
}

bool EmptyClipboard()
{
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    if (!s.open)
        return false;
    s.data.clear();
    // Ownership changes here and not on opening; it outlasts CloseClipboard, which clears only the
    // opener.
    s.owner = s.opener;
    return true;
}

bool SetClipboardData(ClipboardFormat format, std::string data)
{
    std::string desktopText;
    {
        Store& s = TheStore();
        std::lock_guard lock(s.mutex);
        // Format 0 is what registering an empty name returns, so it is refused.
        if (!s.open || format == 0)
            return false;
        if (s.recorder)
            s.recorder->puts_.push_back({s.opener, format, data});
        // The log entry and this conversion both need the text before it is moved into the store
        // below.
        if (format == CF_TEXT)
            desktopText = ToUtf8(data);
        s.data[format] = std::move(data);
    }
    // Plain text is what other programs paste: it goes to the desktop's
    // clipboard too, outside the store's lock (the desktop may take a while).
    if (format == CF_TEXT && HasSystemClipboard())
        return SetSystemClipboardText(desktopText);
    return true;
}

std::optional<std::string> GetClipboardData(ClipboardFormat format)
{
    // With a display, plain text is whatever the desktop's clipboard holds,
    // whichever program put it there.
    if (format == CF_TEXT && HasSystemClipboard()) {
        std::string text = GetSystemClipboardText();
        // An empty desktop text counts as no data.
        if (text.empty())
            return std::nullopt;
        return FromUtf8(text);
    }
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    auto it = s.data.find(format);
    if (it == s.data.end())
        return std::nullopt;
    return it->second;
}

bool IsClipboardFormatAvailable(ClipboardFormat format)
{
    if (format == CF_TEXT && HasSystemClipboard())
        return HasSystemClipboardText();
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    return s.data.count(format) != 0;
}

ClipboardOwner GetClipboardOwner()
{
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    return s.owner;
}

std::string GetClipboardText() { return GetClipboardData(CF_TEXT).value_or(std::string()); }

ScopedClipboardRecorder::ScopedClipboardRecorder()
{
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    savedData_.assign(s.data.begin(), s.data.end());
    savedOwner_ = s.owner;
    // Recorders nest: each remembers the one before it and puts it back, so they must be destroyed
    // in reverse order of creation.
    previous_ = s.recorder;
    s.recorder = this;
}

ScopedClipboardRecorder::~ScopedClipboardRecorder()
{
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    s.data = std::map<ClipboardFormat, std::string>(savedData_.begin(), savedData_.end());
    s.owner = savedOwner_;
    s.recorder = previous_;
    s.busy = false;
    // The clipboard is left closed, whoever had it open.
    s.open = false;
    s.opener = nullptr;
}

void ScopedClipboardRecorder::SetBusy(bool busy)
{
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    s.busy = busy;
}

namespace {

struct SystemStore {
    std::mutex mutex;
    SystemClipboard hooks;
    std::string text;
};

SystemStore& TheSystemStore()
{
    static SystemStore store;
    return store;
}

bool HasSystemClipboard()
{
    SystemStore& s = TheSystemStore();
    std::lock_guard lock(s.mutex);
    // The set hook alone decides whether CF_TEXT goes to the desktop.
    return static_cast<bool>(s.hooks.set);
}

}  // namespace

SystemClipboard SetSystemClipboard(SystemClipboard hooks)
{
    SystemStore& s = TheSystemStore();
    std::lock_guard lock(s.mutex);
    // After the swap the parameter holds the previous hooks, which the caller can install again
    // later.
    std::swap(s.hooks, hooks);
    return hooks;
}

std::string GetSystemClipboardText()
{
    SystemStore& s = TheSystemStore();
    std::lock_guard lock(s.mutex);
    // Hooks run with the mutex held, and it is not recursive, so a hook must not call back into
    // these functions.
    return s.hooks.get ? s.hooks.get() : s.text;
}

bool HasSystemClipboardText()
{
    SystemStore& s = TheSystemStore();
    std::lock_guard lock(s.mutex);
    // Without this hook the whole text is fetched just to see whether it is empty.
    if (s.hooks.has)
        return s.hooks.has();
    return !(s.hooks.get ? s.hooks.get() : s.text).empty();
}

bool SetSystemClipboardText(const std::string& text)
{
    SystemStore& s = TheSystemStore();
    std::lock_guard lock(s.mutex);
    if (s.hooks.set)
        return s.hooks.set(text);
    s.text = text;
    return true;
}

}  // namespace platform
