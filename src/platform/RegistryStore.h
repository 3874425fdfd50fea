// The settings registry: a tree of keys holding typed values, kept in a
// registry export text file ("Windows Registry Editor Version 5.00") under the
// user's config folder, so that what one process writes the next one reads.
//
// Key and value names compare without regard to ASCII case and keep the case
// they were created with. Values keep their type number and bytes exactly.
// Access is through handles, as the settings code expects: the predefined
// root keys, and keys opened or created below them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct HKEY__;
using HKEY = HKEY__*;

inline HKEY const HKEY_CLASSES_ROOT = reinterpret_cast<HKEY>(uintptr_t(0x80000000));
inline HKEY const HKEY_CURRENT_USER = reinterpret_cast<HKEY>(uintptr_t(0x80000001));
inline HKEY const HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(uintptr_t(0x80000002));
inline HKEY const HKEY_USERS = reinterpret_cast<HKEY>(uintptr_t(0x80000003));
inline HKEY const HKEY_CURRENT_CONFIG = reinterpret_cast<HKEY>(uintptr_t(0x80000005));

// Value types by their system numbers.
enum : uint32_t {
    REG_NONE = 0,
    REG_SZ = 1,
    REG_EXPAND_SZ = 2,
    REG_BINARY = 3,
    REG_DWORD = 4,
    REG_DWORD_BIG_ENDIAN = 5,
    REG_LINK = 6,
    REG_MULTI_SZ = 7,
    REG_RESOURCE_LIST = 8,
    REG_FULL_RESOURCE_DESCRIPTOR = 9,
};

// Results.
enum : long {
    ERROR_SUCCESS = 0,
    ERROR_FILE_NOT_FOUND = 2,
    ERROR_ACCESS_DENIED = 5,
    ERROR_INVALID_HANDLE = 6,
    ERROR_WRITE_FAULT = 29,
    ERROR_BAD_NETPATH = 53,
    ERROR_INVALID_PARAMETER = 87,
    ERROR_MORE_DATA = 234,
    ERROR_NO_MORE_ITEMS = 259,
    ERROR_KEY_DELETED = 1018,
};

// Access rights are accepted for the callers' sake; the store belongs to the
// user who runs the program and checks none.
enum : uint32_t {
    KEY_QUERY_VALUE = 0x0001,
    KEY_SET_VALUE = 0x0002,
    KEY_CREATE_SUB_KEY = 0x0004,
    KEY_ENUMERATE_SUB_KEYS = 0x0008,
    KEY_READ = 0x20019,
    KEY_WRITE = 0x20006,
    KEY_ALL_ACCESS = 0xF003F,
};
enum : uint32_t { REG_CREATED_NEW_KEY = 1, REG_OPENED_EXISTING_KEY = 2 };

class RegistryStore {
public:
    // A store kept in `file`; an empty path keeps it in memory only.
    explicit RegistryStore(std::filesystem::path file = {});
    ~RegistryStore();
    RegistryStore(const RegistryStore&) = delete;
    RegistryStore& operator=(const RegistryStore&) = delete;

    const std::filesystem::path& File() const { return file_; }
    // The largest file the store reads.
    static constexpr size_t kMaxSettingsFile = size_t{16} << 20;
    // The deepest key, counting the root key: a deeper one in the file is
    // left out with a message, and is not created.
    static constexpr size_t kMaxKeyDepth = 512;

    // Keys are addressed by their full path of names, the root's name first
    // ("HKEY_CURRENT_USER", "Software", "Pellwick").
    using KeyPath = std::vector<std::string>;

    bool KeyExists(const KeyPath& key);
    long CreateKey(const KeyPath& key, bool* created);
    // Fails when the key has sub keys.
    long DeleteKey(const KeyPath& key);
    long QueryValue(const KeyPath& key, std::string_view name, uint32_t* type, std::vector<uint8_t>* data);
    long SetValue(const KeyPath& key, std::string_view name, uint32_t type, const uint8_t* data, size_t size);
    long DeleteValue(const KeyPath& key, std::string_view name);
    long EnumKey(const KeyPath& key, uint32_t index, std::string* name);
    long QueryInfo(const KeyPath& key, uint32_t* subKeys, uint32_t* values);

    // The export text of the whole store, and the store read from such a text
    // (lines it cannot read are skipped).
    std::string ExportText();
    void ImportText(std::string_view text);

    // What tells the file of another process's write from ours.
    struct Stamp {
        bool exists = false;
        int64_t modified = 0;
        uintmax_t sizeAndNode = 0;
        bool operator==(const Stamp&) const = default;
    };

private:
    struct Value {
        std::string name;
        uint32_t type = REG_NONE;
        std::vector<uint8_t> data;
    };
    struct NoCaseLess {
        bool operator()(const std::string& a, const std::string& b) const;
    };
    struct Key {
        Key() = default;
        Key(Key&&) = default;
        Key& operator=(Key&&) = default;
        // Takes the tree below apart without recursion.
        ~Key();
        std::string name;
        std::vector<Value> values;  // in the order they were created
        std::map<std::string, std::unique_ptr<Key>, NoCaseLess> subKeys;
    };

    // The store's mutex, and after it a message about the file when there is
    // a new one.
    class StoreLock {
    public:
        explicit StoreLock(RegistryStore& store);
        ~StoreLock();

    private:
        RegistryStore& store_;
    };

    Key* Find(const KeyPath& key);
    // Reads the file again when another process changed it.
    void Refresh();
    // Writes the file; on failure the store goes back to what the file holds.
    long Commit();
    // `wide`: the text came from a UTF-16 file, whose hex-listed text values
    // are UTF-16 as well.
    void Parse(std::string_view text, bool wide = false);
    std::string Text() const;
    void Write(const Key& key, std::string& path, std::string& out) const;

    std::filesystem::path file_;
    std::mutex mutex_;
    Key root_;
    Stamp stamp_;
    int lockFd_ = -1;
    // Why the file was not read; while set, nothing is written to it.
    std::string problem_;
    std::string report_;
};

// The process's store: "registry.reg" in ConfigFolder().
RegistryStore& CurrentRegistryStore();

// Makes `store` the process's store for the life of the object (tests).
class ScopedRegistryStore {
public:
    explicit ScopedRegistryStore(RegistryStore& store);
    ~ScopedRegistryStore();
    ScopedRegistryStore(const ScopedRegistryStore&) = delete;
    ScopedRegistryStore& operator=(const ScopedRegistryStore&) = delete;

private:
    RegistryStore* previous_;
};

// Handle functions over the process's store, with the results and rules of
// the platform's registry calls. A null or empty sub key names the key itself.
long RegOpenKeyEx(HKEY key, const char* subKey, uint32_t options, uint32_t access, HKEY* result);
long RegCreateKeyEx(HKEY key, const char* subKey, uint32_t access, HKEY* result, uint32_t* disposition);
long RegCloseKey(HKEY key);
// `data` null asks for the size; a `size` too small gives ERROR_MORE_DATA and
// the size needed.
long RegQueryValueEx(HKEY key, const char* name, uint32_t* type, uint8_t* data, uint32_t* size);
long RegSetValueEx(HKEY key, const char* name, uint32_t type, const uint8_t* data, uint32_t size);
long RegDeleteValue(HKEY key, const char* name);
// Deletes a key without sub keys.
long RegDeleteKey(HKEY key, const char* subKey);
long RegEnumKeyEx(HKEY key, uint32_t index, char* name, uint32_t* nameSize);
long RegQueryInfoKey(HKEY key, uint32_t* subKeys, uint32_t* values);
// Only this machine's registry exists: a null or empty machine name gives the
// predefined key itself; any other machine is not reachable.
long RegConnectRegistry(const char* machine, HKEY key, HKEY* result);

}  // namespace platform
