// The operating system's version record, asked for once, and its name.
//
// A Linux host has no such record: the system answers a fixed Windows-like
// record of our own (an NT-family system of version 10.0), so start-up logic
// that asks for "NT at version 5 or later" keeps working. Tests replace the
// record with ScopedSystemVersion.
#pragma once

#include <cstdint>
#include <string>

// The extended version record; the basic record is its first 148 bytes.
struct OSVERSIONINFOEX {
    uint32_t dwOSVersionInfoSize;
    uint32_t dwMajorVersion;
    uint32_t dwMinorVersion;
    uint32_t dwBuildNumber;
    uint32_t dwPlatformId;
    char szCSDVersion[128];
    uint16_t wServicePackMajor;
    uint16_t wServicePackMinor;
    uint16_t wSuiteMask;
    uint8_t wProductType;
    uint8_t wReserved;
};
static_assert(sizeof(OSVERSIONINFOEX) == 156);

enum : uint32_t {
    VER_PLATFORM_WIN32_WINDOWS = 1,
    VER_PLATFORM_WIN32_NT = 2,
    VER_PLATFORM_WIN32_CE = 3,
};
enum : uint16_t { VER_SUITE_PERSONAL = 0x200 };
enum : uint8_t { VER_NT_WORKSTATION = 1 };

constexpr uint32_t kBasicVersionRecordSize = 148;
constexpr uint32_t kExtendedVersionRecordSize = 156;

// Fills `info` up to info.dwOSVersionInfoSize (148 or 156); false for any
// other size.
bool GetSystemVersionRecord(OSVERSIONINFOEX& info);

// Makes GetSystemVersionRecord answer `record` (or fail, with nullptr) for the
// life of the object.
class ScopedSystemVersion {
public:
    explicit ScopedSystemVersion(const OSVERSIONINFOEX* record);
    ~ScopedSystemVersion();
    ScopedSystemVersion(const ScopedSystemVersion&) = delete;
    ScopedSystemVersion& operator=(const ScopedSystemVersion&) = delete;

private:
    bool previousSet_;
    const OSVERSIONINFOEX* previous_;
};

// Every object reads one process-wide record, filled by Init.
class CWindowsVersion {
public:
    static void Init();

    int GetVersionCode() const;
    std::string GetVersionName() const;
    // The number starting at the first digit of the service-pack text; 0 when
    // it has no digit.
    int GetServicePack() const;

    bool IsWin2000OrLater() const;
    bool IsServer2003() const;
    bool IsXP() const;
    bool IsXPOrLater() const;
    bool IsXPHome() const;
    bool IsXPProfessional() const;
    bool IsXPSP2() const;

    static bool IsValid() { return m_bValid != 0; }
    static const OSVERSIONINFOEX& GetInfo() { return m_Info; }

private:
    bool IsNt() const { return m_Info.dwPlatformId == VER_PLATFORM_WIN32_NT; }

    static int m_bValid;
    static OSVERSIONINFOEX m_Info;
};
