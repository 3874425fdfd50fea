/*
 * Turns typed settings into raw registry bytes and back, and moves those bytes to and from keys
 * below one root key. A value object owns a byte buffer, its size and a type code; the typed
 * setters fill all three, and the getters check the type before they touch the output. The
 * registry object closes the key it opens for a call before returning, so the root key is the only
 * state it carries between calls. Typed reads fetch the raw value, then convert it.
 */
#include "common/Registry.h"

#include <cstring>

using namespace platform;

// --- CRegistryValue ---

CRegistryValue::CRegistryValue(const CRegistryValue& other) : m_nType(other.m_nType)
{
    if (other.m_pData)
        std::memcpy(Allocate(other.m_nSize), other.m_pData.get(), other.m_nSize);
}

CRegistryValue& CRegistryValue::operator=(const CRegistryValue& other)
{
    if (this != &other) {
        // Copying comes first: if memory runs out here, this value still holds its old data, size
        // and type.
        CRegistryValue copy(other);
        m_pData = std::move(copy.m_pData);
        m_nSize = copy.m_nSize;
        m_nType = copy.m_nType;
    }
    return *this;
}

uint8_t* CRegistryValue::Allocate(uint32_t size)
{
    // The old buffer goes before the new one is made, so a source to be copied in must not lie
    // inside this value's own data.
    Free();
    // With a 64-bit size_t the size is widened before the 2 is added, so a size close to the
    // 32-bit limit cannot wrap to a tiny buffer.
    m_pData = std::make_unique<uint8_t[]>(size_t(size) + 2);  // zero-filled
    m_nSize = size;
    return m_pData.get();
}

void CRegistryValue::Free()
{
    m_pData.reset();
    m_nSize = 0;
}

void CRegistryValue::SetDWord(uint32_t number)
{
    std::memcpy(Allocate(4), &number, 4);
    m_nType = REG_DWORD;
}

void CRegistryValue::SetString(const char* text, bool expand)
{
    if (!text)
        text = "";
    size_t length = std::strlen(text);
    std::memcpy(Allocate(uint32_t(length + 1)), text, length + 1);
    m_nType = expand ? REG_EXPAND_SZ : REG_SZ;
}

void CRegistryValue::SetBinary(const void* data, uint32_t size)
{
    uint8_t* bytes = Allocate(data ? size : 0);
    if (data && size)
        std::memcpy(bytes, data, size);
    m_nType = REG_BINARY;
}

void CRegistryValue::SetMultiString(const std::vector<std::string>& texts)
{
    // One byte for the closing zero, then each text with its own: "a" and "bc" need 1 + 2 + 3 = 6
    // bytes.
    size_t size = 1;
    for (const std::string& text : texts)
        size += text.size() + 1;
    if (texts.empty())
        ++size;
    uint8_t* at = Allocate(uint32_t(size));
    for (const std::string& text : texts) {
        std::memcpy(at, text.data(), text.size());
        at += text.size() + 1;
    }
    m_nType = REG_MULTI_SZ;
}

// Null entries become empty texts and a null array an empty list; the result is the number of
// texts stored, not of bytes.
int CRegistryValue::SetMultiString(const char* const* texts, int count)
{
    std::vector<std::string> list;
    for (int i = 0; texts && i < count; ++i)
        list.emplace_back(texts[i] ? texts[i] : "");
    SetMultiString(list);
    return int(list.size());
}

bool CRegistryValue::GetDWord(uint32_t& out) const
{
    if ((m_nType != REG_DWORD && m_nType != REG_DWORD_BIG_ENDIAN) || m_nSize < 4)
        return false;
    std::memcpy(&out, m_pData.get(), 4);  // as stored, also for the big-endian type
    return true;
}

bool CRegistryValue::GetString(std::string& out) const
{
    const char* text = nullptr;
    // GetStringPointer accepts a multi-string too, which would yield just its first text here, so
    // that type is refused beforehand.
    if (m_nType == REG_MULTI_SZ || !GetStringPointer(text))
        return false;
    // The search for the end is bounded by the stored size, so text without a terminator is taken
    // whole and anything after the first zero is dropped.
    out.assign(text, strnlen(text, m_nSize));
    return true;
}

// The pointer belongs to this value and is good until the value is refilled, freed, assigned to or
// destroyed.
bool CRegistryValue::GetStringPointer(const char*& out) const
{
    if (m_nType != REG_SZ && m_nType != REG_EXPAND_SZ && m_nType != REG_LINK && m_nType != REG_MULTI_SZ)
        return false;
    static const char empty[2] = {};
    out = m_pData ? reinterpret_cast<const char*>(m_pData.get()) : empty;
    return true;
}

bool CRegistryValue::GetBinary(void* buffer, uint32_t size) const
{
    if ((m_nType != REG_BINARY && m_nType != REG_RESOURCE_LIST && m_nType != REG_FULL_RESOURCE_DESCRIPTOR) ||
        size != m_nSize || (size && !buffer))
        return false;
    if (size)
        std::memcpy(buffer, m_pData.get(), size);
    return true;
}

bool CRegistryValue::GetMultiString(std::vector<std::string>& out) const
{
    if (m_nType != REG_MULTI_SZ)
        return false;
    out.clear();
    const char* text = reinterpret_cast<const char*>(m_pData.get());
    size_t at = 0;
    while (text && at < m_nSize) {
        size_t length = strnlen(text + at, m_nSize - at);
        if (length == 0)
            break;
        out.emplace_back(text + at, length);
        // Steps over the terminator. For a last text without one this lands one past the size, and
        // the loop condition ends the walk.
        at += length + 1;
    }
    return true;
}

// --- CRegistry ---

HKEY CRegistry::SetRootKey(HKEY key)
{
    HKEY previous = m_hRootKey;
    m_hRootKey = key;
    return previous;
}

bool CRegistry::Connect(const char* machineName, HKEY key)
{
    HKEY connected = nullptr;
    if (RegConnectRegistry(machineName, key, &connected) != ERROR_SUCCESS)
        return false;
    m_hRootKey = connected;
    return true;
}

// A key that does not open or a value whose size cannot be read leaves `value` as it was; a
// failure of the later read frees its data.
bool CRegistry::ReadValue(const char* subKey, const char* valueName, CRegistryValue& value) const
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(m_hRootKey, subKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    uint32_t size = 0;
    if (RegQueryValueEx(key, valueName, nullptr, nullptr, &size) != ERROR_SUCCESS) {
        RegCloseKey(key);
        return false;
    }
    uint8_t* data = value.Allocate(size);
    uint32_t type = REG_NONE;
    // The value may have grown since its size was asked for: read with its new size.
    long result;
    while ((result = RegQueryValueEx(key, valueName, &type, data, &size)) == ERROR_MORE_DATA)
        data = value.Allocate(size);
    RegCloseKey(key);
    if (result != ERROR_SUCCESS) {
        value.Free();
        return false;
    }
    if (size < value.GetSize()) {
        // It shrank: keep only what was read.
        CRegistryValue exact;
        std::memcpy(exact.Allocate(size), data, size);
        // This also copies the fresh object's type, so the real type has to be set afterwards.
        value = exact;
    }
    value.SetType(type);
    return true;
}

bool CRegistry::WriteValue(const char* subKey, const char* valueName, const CRegistryValue& value) const
{
    HKEY key = nullptr;
    if (RegCreateKeyEx(m_hRootKey, subKey, KEY_WRITE, &key, nullptr) != ERROR_SUCCESS)
        return false;
    long result = RegSetValueEx(key, valueName, value.GetType(), value.GetData(), value.GetSize());
    RegCloseKey(key);
    return result == ERROR_SUCCESS;
}

bool CRegistry::ReadDWord(const char* subKey, const char* valueName, uint32_t& out) const
{
    CRegistryValue value;
    // A missing value, a wrong type or too few bytes all give false and leave `out` alone, so a
    // default set beforehand survives.
    return ReadValue(subKey, valueName, value) && value.GetDWord(out);
}

bool CRegistry::ReadString(const char* subKey, const char* valueName, std::string& out) const
{
    CRegistryValue value;
    return ReadValue(subKey, valueName, value) && value.GetString(out);
}

bool CRegistry::ReadMultiString(const char* subKey, const char* valueName, std::vector<std::string>& out) const
{
    CRegistryValue value;
    return ReadValue(subKey, valueName, value) && value.GetMultiString(out);
}

bool CRegistry::ReadBinary(const char* subKey, const char* valueName, void* buffer, uint32_t size) const
{
    CRegistryValue value;
    return ReadValue(subKey, valueName, value) && value.GetBinary(buffer, size);
}

bool CRegistry::WriteDWord(const char* subKey, const char* valueName, uint32_t number) const
{
    return WriteValue(subKey, valueName, CRegistryValue(number));
}

bool CRegistry::WriteString(const char* subKey, const char* valueName, const char* text) const
{
    return WriteValue(subKey, valueName, CRegistryValue(text));
}

bool CRegistry::WriteMultiString(const char* subKey, const char* valueName, const std::vector<std::string>& texts) const
{
    return WriteValue(subKey, valueName, CRegistryValue(texts));
}

bool CRegistry::WriteBinary(const char* subKey, const char* valueName, const void* data, uint32_t size) const
{
    return WriteValue(subKey, valueName, CRegistryValue(data, size));
}

namespace {

// Deletes `subKey` of `parent` with everything below it.
bool DeleteTree(HKEY parent, const char* subKey)
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(parent, subKey, 0, KEY_QUERY_VALUE | KEY_SET_VALUE | KEY_CREATE_SUB_KEY, &key) != ERROR_SUCCESS)
        return false;
    for (;;) {
        // Counted afresh in each round, since the recursive call below removes one sub key at a
        // time.
        uint32_t subKeys = 0;
        if (RegQueryInfoKey(key, &subKeys, nullptr) != ERROR_SUCCESS) {
            RegCloseKey(key);
            return false;
        }
        if (subKeys == 0)
            break;
        char name[256];
        uint32_t size = sizeof name;
        std::string first;
        // Index 0 each time: after a deletion the remaining sub keys move down, and counting
        // upwards would skip some.
        long result = RegEnumKeyEx(key, 0, name, &size);
        if (result == ERROR_MORE_DATA) {
            // Names longer than the platform's 255 characters can still be in the file.
            std::vector<char> longName(64 * 1024);
            size = uint32_t(longName.size());
            result = RegEnumKeyEx(key, 0, longName.data(), &size);
            first = longName.data();
        } else {
            first = name;
        }
        // A failure stops here and is passed up through all levels; sub keys already deleted stay
        // deleted.
        if (result != ERROR_SUCCESS || !DeleteTree(key, first.c_str())) {
            RegCloseKey(key);
            return false;
        }
    }
    RegCloseKey(key);
    return RegDeleteKey(parent, subKey) == ERROR_SUCCESS;
}

}  // namespace

// A null `valueName` selects deletion of the whole key. A sub key made only of backslashes has a
// leading run as long as itself and is refused like an empty or null one; "A\\B" has a run of 0
// and passes.
bool CRegistry::DeleteEntry(const char* subKey, const char* valueName) const
{
    if (!valueName) {
        // A root key cannot be deleted; refuse before its whole content goes.
        if (!subKey || std::strspn(subKey, "\\") == std::strlen(subKey))
            return false;
        return DeleteTree(m_hRootKey, subKey);
    }
    HKEY key = nullptr;
    if (RegOpenKeyEx(m_hRootKey, subKey, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS)
        return false;
    long result = RegDeleteValue(key, valueName);
    RegCloseKey(key);
    return result == ERROR_SUCCESS;
}

bool CRegistry::GetKeyInfo(const char* subKey, int* subKeyCount, int* valueCount) const
{
    if (subKeyCount)
        *subKeyCount = 0;
    if (valueCount)
        *valueCount = 0;
    HKEY key = nullptr;
    if (RegOpenKeyEx(m_hRootKey, subKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    uint32_t subKeys = 0, values = 0;
    long result = RegQueryInfoKey(key, &subKeys, &values);
    RegCloseKey(key);
    if (result != ERROR_SUCCESS)
        return false;
    if (subKeyCount)
        *subKeyCount = int(subKeys);
    if (valueCount)
        *valueCount = int(values);
    // An existing key with nothing in it also gives false, just like one that does not open.
    return subKeys + values > 0;
}
