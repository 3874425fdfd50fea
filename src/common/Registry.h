// Single typed values of the settings registry under one root key, each call
// naming the sub key and the value.
#pragma once

#include "platform/RegistryStore.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A value's raw bytes and its registry type.
class CRegistryValue {
public:
    CRegistryValue() = default;
    explicit CRegistryValue(uint32_t number) { SetDWord(number); }
    explicit CRegistryValue(const char* text) { SetString(text); }
    CRegistryValue(const void* data, uint32_t size) { SetBinary(data, size); }
    explicit CRegistryValue(const std::vector<std::string>& texts) { SetMultiString(texts); }
    CRegistryValue(const CRegistryValue& other);
    CRegistryValue& operator=(const CRegistryValue& other);
    ~CRegistryValue() = default;

    // Frees the old data and gives `size` zero bytes.
    uint8_t* Allocate(uint32_t size);
    // Frees the data; the type stays.
    void Free();

    uint32_t GetType() const { return m_nType; }
    void SetType(uint32_t type) { m_nType = type; }
    uint32_t GetSize() const { return m_nSize; }
    const uint8_t* GetData() const { return m_pData.get(); }

    void SetDWord(uint32_t number);
    // The text and its terminator, REG_EXPAND_SZ with `expand`; null stores "".
    void SetString(const char* text, bool expand = false);
    void SetBinary(const void* data, uint32_t size);
    // Each text and a zero byte, then one more zero byte (an empty list is two
    // zero bytes).
    void SetMultiString(const std::vector<std::string>& texts);
    int SetMultiString(const char* const* texts, int count);

    // Each refuses any other type and then leaves the output alone.
    bool GetDWord(uint32_t& out) const;
    bool GetString(std::string& out) const;
    bool GetStringPointer(const char*& out) const;
    // Only when the sizes are equal.
    bool GetBinary(void* buffer, uint32_t size) const;
    // Stops at the first empty text.
    bool GetMultiString(std::vector<std::string>& out) const;

private:
    // Two zero bytes always follow the data, so that text read through a
    // plain pointer ends even when the stored value has no terminator.
    std::unique_ptr<uint8_t[]> m_pData;
    uint32_t m_nSize = 0;
    uint32_t m_nType = platform::REG_NONE;
};

class CRegistry {
public:
    explicit CRegistry(platform::HKEY rootKey = platform::HKEY_CURRENT_USER) : m_hRootKey(rootKey) {}
    CRegistry(const CRegistry& other) = default;
    virtual ~CRegistry() = default;

    platform::HKEY GetRootKey() const { return m_hRootKey; }
    platform::HKEY SetRootKey(platform::HKEY key);
    // Only this machine's registry can be reached.
    bool Connect(const char* machineName, platform::HKEY key);

    bool ReadValue(const char* subKey, const char* valueName, CRegistryValue& value) const;
    bool WriteValue(const char* subKey, const char* valueName, const CRegistryValue& value) const;

    bool ReadDWord(const char* subKey, const char* valueName, uint32_t& out) const;
    bool ReadString(const char* subKey, const char* valueName, std::string& out) const;
    bool ReadMultiString(const char* subKey, const char* valueName, std::vector<std::string>& out) const;
    bool ReadBinary(const char* subKey, const char* valueName, void* buffer, uint32_t size) const;

    bool WriteDWord(const char* subKey, const char* valueName, uint32_t number) const;
    bool WriteString(const char* subKey, const char* valueName, const char* text) const;
    bool WriteMultiString(const char* subKey, const char* valueName, const std::vector<std::string>& texts) const;
    bool WriteBinary(const char* subKey, const char* valueName, const void* data, uint32_t size) const;

    // With a value name deletes that value; with none, the sub key and
    // everything below it.
    bool DeleteEntry(const char* subKey, const char* valueName) const;
    // True when the key has a sub key or a value; the counts are 0 unless the
    // key opens.
    bool GetKeyInfo(const char* subKey, int* subKeyCount, int* valueCount) const;

private:
    platform::HKEY m_hRootKey;
};
