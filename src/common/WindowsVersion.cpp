#include "common/WindowsVersion.h"

#include <atomic>
#include <cstring>

namespace {

// What this host reports: Windows 10 (NT 10.0, build 19045), workstation, no
// service pack.
OSVERSIONINFOEX FixedRecord()
{
    OSVERSIONINFOEX record{};
    record.dwOSVersionInfoSize = kExtendedVersionRecordSize;
    record.dwMajorVersion = 10;
    record.dwMinorVersion = 0;
    record.dwBuildNumber = 19045;
    record.dwPlatformId = VER_PLATFORM_WIN32_NT;
    record.wProductType = VER_NT_WORKSTATION;
    return record;
}

// Set while a test replaces the record; the record may then be null (failure).
std::atomic<bool> g_replaced{false};
std::atomic<const OSVERSIONINFOEX*> g_replacement{nullptr};

struct VersionName {
    int code;
    const char* name;
};

constexpr VersionName kNames[] = {
    {1, "Windows 95"},       {2, "Windows 95 SP1"},      {3, "Windows 95 OSR2"},
    {4, "Windows 98"},       {5, "Windows 98 SP1"},      {6, "Windows 98 SE"},
    {7, "Windows ME"},       {101, "Windows NT 3.51"},   {102, "Windows NT 4"},
    {103, "Windows 2000"},   {104, "Windows XP"},        {105, "Windows Server 2003"},
    {201, "Windows CE"},
};

}  // namespace

bool GetSystemVersionRecord(OSVERSIONINFOEX& info)
{
    uint32_t size = info.dwOSVersionInfoSize;
    if (size != kBasicVersionRecordSize && size != kExtendedVersionRecordSize)
        return false;
    OSVERSIONINFOEX source = FixedRecord();
    if (g_replaced.load()) {
        const OSVERSIONINFOEX* replacement = g_replacement.load();
        if (!replacement)
            return false;
        source = *replacement;
    }
    std::memcpy(reinterpret_cast<char*>(&info) + sizeof(uint32_t), reinterpret_cast<const char*>(&source) + sizeof(uint32_t),
                size - sizeof(uint32_t));
    return true;
}

ScopedSystemVersion::ScopedSystemVersion(const OSVERSIONINFOEX* record)
    : previousSet_(g_replaced.load()), previous_(g_replacement.load())
{
    g_replacement.store(record);
    g_replaced.store(true);
}

ScopedSystemVersion::~ScopedSystemVersion()
{
    g_replacement.store(previous_);
    g_replaced.store(previousSet_);
}

int CWindowsVersion::m_bValid = 0;
OSVERSIONINFOEX CWindowsVersion::m_Info{};

void CWindowsVersion::Init()
{
    m_bValid = 0;
    std::memset(&m_Info, 0, sizeof m_Info);
    m_Info.dwOSVersionInfoSize = kBasicVersionRecordSize;
    if (!GetSystemVersionRecord(m_Info))
        return;
    m_bValid = 1;
    if (m_Info.dwPlatformId == VER_PLATFORM_WIN32_NT && m_Info.dwMajorVersion >= 5) {
        // Service-pack numbers, suite mask and product type come only with the
        // extended record.
        std::memset(&m_Info, 0, sizeof m_Info);
        m_Info.dwOSVersionInfoSize = kExtendedVersionRecordSize;
        GetSystemVersionRecord(m_Info);
    }
}

int CWindowsVersion::GetVersionCode() const
{
    uint32_t major = m_Info.dwMajorVersion, minor = m_Info.dwMinorVersion;
    uint32_t build = m_Info.dwBuildNumber & 0xFFFF;
    switch (m_Info.dwPlatformId) {
    case VER_PLATFORM_WIN32_WINDOWS:
        if (major != 4)
            return 0;
        if (minor < 10) {
            if (build == 950)
                return 1;
            if (build >= 951 && build <= 1080)
                return 2;
            return build > 1080 ? 3 : 0;
        }
        if (minor == 10) {
            if (build == 1998)
                return 4;
            if (build >= 1999 && build <= 2182)
                return 5;
            return build > 2182 ? 6 : 0;
        }
        return minor == 90 ? 7 : 0;
    case VER_PLATFORM_WIN32_NT:
        if (major == 3 && minor == 51)
            return 101;
        if (major == 4 && minor == 0)
            return 102;
        if (major == 5 && minor <= 2)
            return 103 + static_cast<int>(minor);
        return 0;
    case VER_PLATFORM_WIN32_CE:
        return 201;
    default:
        return 0;
    }
}

std::string CWindowsVersion::GetVersionName() const
{
    int code = GetVersionCode();
    for (const VersionName& entry : kNames) {
        if (entry.code == code)
            return entry.name;
    }
    return "unknown Windows version";
}

int CWindowsVersion::GetServicePack() const
{
    const char* text = m_Info.szCSDVersion;
    size_t length = strnlen(text, sizeof m_Info.szCSDVersion);
    size_t i = 0;
    while (i < length && !(text[i] >= '0' && text[i] <= '9'))
        ++i;
    int number = 0;
    for (; i < length && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (number > 100000)
            break;  // no service pack has such a number; stop before overflow
        number = number * 10 + (text[i] - '0');
    }
    return number;
}

bool CWindowsVersion::IsWin2000OrLater() const { return IsNt() && m_Info.dwMajorVersion > 4; }

bool CWindowsVersion::IsServer2003() const
{
    return IsNt() && m_Info.dwMajorVersion == 5 && m_Info.dwMinorVersion == 2;
}

bool CWindowsVersion::IsXP() const { return GetVersionCode() == 104; }

bool CWindowsVersion::IsXPOrLater() const
{
    return IsNt() && ((m_Info.dwMajorVersion == 5 && m_Info.dwMinorVersion > 0) || m_Info.dwMajorVersion > 5);
}

bool CWindowsVersion::IsXPHome() const { return IsXP() && (m_Info.wSuiteMask & VER_SUITE_PERSONAL) != 0; }

bool CWindowsVersion::IsXPProfessional() const
{
    return IsXP() && m_Info.wProductType == VER_NT_WORKSTATION && !IsXPHome();
}

bool CWindowsVersion::IsXPSP2() const { return IsXP() && GetServicePack() == 2; }
