// Reads a module's version block: the string values of its first translation
// and the fixed numeric file and product versions.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

// The fixed record at the root of a version block (52 bytes).
struct VS_FIXEDFILEINFO {
    uint32_t dwSignature;
    uint32_t dwStrucVersion;
    uint32_t dwFileVersionMS;
    uint32_t dwFileVersionLS;
    uint32_t dwProductVersionMS;
    uint32_t dwProductVersionLS;
    uint32_t dwFileFlagsMask;
    uint32_t dwFileFlags;
    uint32_t dwFileOS;
    uint32_t dwFileType;
    uint32_t dwFileSubtype;
    uint32_t dwFileDateMS;
    uint32_t dwFileDateLS;
};
static_assert(sizeof(VS_FIXEDFILEINFO) == 52);

class CVersionInfo {
public:
    CVersionInfo() = default;
    ~CVersionInfo() { Unload(); }
    CVersionInfo(const CVersionInfo&) = delete;
    CVersionInfo& operator=(const CVersionInfo&) = delete;

    // True when the module has a version block with a translation table. The
    // program's own module is platform::ProgramResourcePath() (or any name
    // beside it, such as "pellwick.exe").
    bool Load(const std::filesystem::path& fileName);
    void Unload();

    // The string value `name` of the translation (0: the first one loaded);
    // empty when nothing is loaded or the value is absent.
    std::string GetString(const std::string& name, uint32_t langCodePage = 0) const;
    bool GetFixedInfo(VS_FIXEDFILEINFO& info) const;
    // "%u,%u,%u,%u" of the four 16-bit parts; empty without a fixed record.
    std::string GetFileVersion() const;
    std::string GetProductVersion() const;

private:
    std::unique_ptr<uint8_t[]> m_pData;  // the whole block; null when nothing is loaded
    size_t m_nDataSize = 0;
    uint32_t m_dwLangCodePage = 0;  // language in the high word, code page in the low word
};
