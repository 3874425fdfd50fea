/*
 * Answers what the foundation's dialogs ask of the application and holds the pointer that picks
 * who answers. UiHost() returns whatever g_host points at, the built-in g_default until SetUiHost
 * installs another. Profile integers are four-byte registry values whose key path comes from the
 * virtual ProfileKey(), so a host that overrides it moves its settings too.
 */
#include "ui/UiHost.h"

#include <cstring>

#include "platform/CodePage.h"
#include "platform/Messages.h"
#include "platform/process/Process.h"
#include "platform/RegistryStore.h"
#include "platform/ui/Window.h"
#include "ui/Dc.h"
#include "ui/Wnd.h"

namespace ui {

namespace {

// Each backslash starts a new level: "A\B" with section "C" gives HKEY_CURRENT_USER, A, B, C.
platform::RegistryStore::KeyPath SectionKey(const std::string& profileKey, const std::string& section) {
    platform::RegistryStore::KeyPath path{"HKEY_CURRENT_USER"};
    std::size_t start = 0;
    for (;;) {
        const std::size_t sep = profileKey.find('\\', start);
        path.push_back(profileKey.substr(start, sep == std::string::npos ? std::string::npos : sep - start));
        if (sep == std::string::npos)
            break;
        start = sep + 1;
    }
    path.push_back(section);
    return path;
}

CUiHost g_default;
CUiHost* g_host = &g_default;

}  // namespace

int CUiHost::GetProfileInt(const std::string& section, const std::string& entry, int defaultValue) {
    std::uint32_t type = 0;
    std::vector<std::uint8_t> data;
    auto& store = platform::CurrentRegistryStore();
    // A value that is missing, of another type or not four bytes long counts as unset.
    if (store.QueryValue(SectionKey(ProfileKey(), section), entry, &type, &data) != platform::ERROR_SUCCESS ||
        type != platform::REG_DWORD || data.size() != 4)
        return defaultValue;
    std::int32_t value;
    std::memcpy(&value, data.data(), 4);
    return value;
}

bool CUiHost::WriteProfileInt(const std::string& section, const std::string& entry, int value) {
    auto& store = platform::CurrentRegistryStore();
    const auto key = SectionKey(ProfileKey(), section);
    bool created = false;
    if (store.CreateKey(key, &created) != platform::ERROR_SUCCESS)
        return false;
    std::uint8_t bytes[4];
    std::memcpy(bytes, &value, 4);
    return store.SetValue(key, entry, platform::REG_DWORD, bytes, 4) == platform::ERROR_SUCCESS;
}

void CUiHost::BitmapBackgroundToFace(platform::HBITMAP bitmap, int corner) {
    CDibSurface* s = BitmapSurface(bitmap);
    if (!s || !s->IsCreated())
        return;
    // Corners run clockwise from 0 at the top left to 3 at the bottom left; other numbers read the
    // top left.
    const int x = (corner == 1 || corner == 2) ? s->GetWidth() - 1 : 0;
    const int y = (corner == 2 || corner == 3) ? s->GetHeight() - 1 : 0;
    // Read before the loop, which repaints this corner as well.
    const COLORREF key = s->GetPixel(x, y);
    const COLORREF face = GetSysColor(COLOR_3DFACE);
    for (int py = 0; py < s->GetHeight(); ++py)
        for (int px = 0; px < s->GetWidth(); ++px)
            if (s->GetPixel(px, py) == key)
                s->SetPixelRGB(px, py, face);
}

bool CUiHost::ConfirmExportVersionChange(int, int) { return true; }

bool CUiHost::RunAirTool(bool, const std::vector<std::string>& arguments, const std::string& folder)
{
    std::string error;
    const pid_t pid = platform::SpawnProcessIn(arguments, folder, &error);
    if (pid < 0) {
        platform::AfxMessageBox(error);
        return false;
    }
    return platform::WaitForProcess(pid) == 0;
}

bool CUiHost::IsDoubleByteSystem() const { return platform::IsDoubleByteCodePage(platform::GetCodePage()); }

CUiHost& UiHost() { return *g_host; }

bool CreateListFont(CFont& font) {
    // The negative sign asks for character height, not cell height: 8 points at 144 dpi give -16.
    const int height = -platform::MulDiv(UiHost().FontSize(), platform::GetScreenDpi(), 72);
    return font.CreateFont(height, 500, false, false, UiHost().MessageFace());
}

CUiHost* SetUiHost(CUiHost* host) {
    // The default is reported as null, so handing the result back to SetUiHost later restores it.
    // Hosts are not owned here.
    CUiHost* old = g_host == &g_default ? nullptr : g_host;
    g_host = host ? host : &g_default;
    return old;
}

}  // namespace ui
