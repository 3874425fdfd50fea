#include "common/VersionInfo.h"

#include "platform/Numbers.h"
#include "platform/Resources.h"

#include <cstring>

bool CVersionInfo::Load(const std::filesystem::path& fileName)
{
    Unload();
    std::optional<std::vector<uint8_t>> block = platform::ReadVersionBlock(fileName);
    if (!block || block->empty())
        return false;
    m_nDataSize = block->size();
    m_pData = std::make_unique<uint8_t[]>(m_nDataSize);
    std::memcpy(m_pData.get(), block->data(), m_nDataSize);

    std::optional<platform::VersionValue> translation =
        platform::QueryVersionValue({m_pData.get(), m_nDataSize}, "\\VarFileInfo\\Translation");
    if (!translation || translation->isText || translation->bytes.size() < 4) {
        Unload();
        return false;
    }
    const std::vector<uint8_t>& t = translation->bytes;
    uint32_t language = t[0] | t[1] << 8;
    uint32_t codePage = t[2] | t[3] << 8;
    m_dwLangCodePage = language << 16 | codePage;
    return true;
}

void CVersionInfo::Unload()
{
    m_pData.reset();
    m_nDataSize = 0;
    m_dwLangCodePage = 0;
}

std::string CVersionInfo::GetString(const std::string& name, uint32_t langCodePage) const
{
    if (!m_pData)
        return {};
    if (langCodePage == 0)
        langCodePage = m_dwLangCodePage;
    std::string path = platform::FormatC("\\StringFileInfo\\%08lx\\%s", static_cast<unsigned long>(langCodePage),
                                         name.c_str());
    std::optional<platform::VersionValue> value = platform::QueryVersionValue({m_pData.get(), m_nDataSize}, path);
    if (!value)
        return {};
    return value->isText ? value->text : std::string(value->bytes.begin(), value->bytes.end());
}

bool CVersionInfo::GetFixedInfo(VS_FIXEDFILEINFO& info) const
{
    if (!m_pData)
        return false;
    std::optional<platform::VersionValue> root = platform::QueryVersionValue({m_pData.get(), m_nDataSize}, "\\");
    if (!root || root->isText || root->bytes.size() < sizeof(VS_FIXEDFILEINFO))
        return false;
    std::memcpy(&info, root->bytes.data(), sizeof(VS_FIXEDFILEINFO));
    return true;
}

namespace {

std::string FourParts(uint32_t ms, uint32_t ls)
{
    return platform::FormatC("%u,%u,%u,%u", ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF);
}

}  // namespace

std::string CVersionInfo::GetFileVersion() const
{
    VS_FIXEDFILEINFO info;
    return GetFixedInfo(info) ? FourParts(info.dwFileVersionMS, info.dwFileVersionLS) : std::string();
}

std::string CVersionInfo::GetProductVersion() const
{
    VS_FIXEDFILEINFO info;
    return GetFixedInfo(info) ? FourParts(info.dwProductVersionMS, info.dwProductVersionLS) : std::string();
}
