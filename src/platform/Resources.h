// The program's resources (string table, version block), read from the
// compiled resource file "pellwick.res" in the program folder.
//
// The file is a sequence of 32-bit resource entries as resource compilers
// write them: a header naming the type and the name (each an ordinal or a
// UTF-16 text), then the data, every header and data block aligned to 4 bytes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

// Ordinal resource types.
enum : uint16_t {
    RT_CURSOR = 1,
    RT_BITMAP = 2,
    RT_ICON = 3,
    RT_MENU = 4,
    RT_DIALOG = 5,
    RT_STRING = 6,
    RT_ACCELERATOR = 9,
    RT_RCDATA = 10,
    RT_GROUP_CURSOR = 12,
    RT_GROUP_ICON = 14,
    RT_VERSION = 16,
};

// A resource type or name: an ordinal, or a text (compared without regard to
// ASCII case, as resource names are).
struct ResourceId {
    ResourceId(uint16_t ordinal = 0) : ordinal(ordinal) {}
    ResourceId(std::u16string text) : text(std::move(text)) {}
    bool IsOrdinal() const { return text.empty(); }
    bool operator==(const ResourceId& other) const;

    uint16_t ordinal = 0;
    std::u16string text;
};

struct ResourceEntry {
    ResourceId type;
    ResourceId name;
    uint16_t language = 0;
    uint16_t memoryFlags = 0;
    std::vector<uint8_t> data;
};

class ResourceFile {
public:
    // False (and nothing loaded) when the file is missing or malformed.
    bool Load(const std::filesystem::path& file);
    bool Parse(std::span<const uint8_t> bytes);
    void Clear()
    {
        entries_.clear();
        strings_.Clear();
    }

    // The first entry of that type and name, whatever its language.
    const ResourceEntry* Find(const ResourceId& type, const ResourceId& name) const;
    // String-table entry `id` converted to the current code page; nullopt when
    // the table has no such string.
    std::optional<std::string> FindString(unsigned id) const;

    const std::vector<ResourceEntry>& Entries() const { return entries_; }

private:
    std::optional<std::string> ConvertString(unsigned id) const;

    // Strings already converted, by code page and id: a string is looked up
    // for every object that names itself from the table. A copy of the file
    // starts with no cached strings.
    class StringCache {
    public:
        StringCache() = default;
        StringCache(const StringCache&) {}
        StringCache& operator=(const StringCache&)
        {
            Clear();
            return *this;
        }
        void Clear()
        {
            std::lock_guard<std::mutex> lock(mutex_);
            strings_.clear();
        }
        template <class Convert>
        std::optional<std::string> Get(uint64_t key, Convert convert)
        {
            {
                std::lock_guard<std::mutex> lock(mutex_);
                if (auto at = strings_.find(key); at != strings_.end())
                    return at->second;
            }
            std::optional<std::string> text = convert();
            std::lock_guard<std::mutex> lock(mutex_);
            strings_.emplace(key, text);
            return text;
        }

    private:
        std::mutex mutex_;
        std::unordered_map<uint64_t, std::optional<std::string>> strings_;
    };

    std::vector<ResourceEntry> entries_;
    mutable StringCache strings_;
};

// "pellwick.res" in the program folder.
std::filesystem::path ProgramResourcePath();
// The program's resources, loaded on first use (empty when the file is
// missing or damaged).
const ResourceFile& ProgramResources();

// Replaces the program's resources for the life of the object (tests).
class ScopedResourceFile {
public:
    explicit ScopedResourceFile(const ResourceFile& file);
    ~ScopedResourceFile();
    ScopedResourceFile(const ScopedResourceFile&) = delete;
    ScopedResourceFile& operator=(const ScopedResourceFile&) = delete;

private:
    const ResourceFile* previous_;
};

// String-table entry `id`, or an empty text when there is none.
std::string LoadString(unsigned id);

// String-table entry `id` with each "%1" replaced by `arg`.
std::string FormatString(unsigned id, std::string_view arg);

// Version blocks. A module's version block is the RT_VERSION resource of its
// compiled resource file: a file named "x.res" is read itself; any other name
// ("pellwick.exe", "pellwick") stands for the ".res" file of the same name in
// the same folder. Nullopt when there is no such file or no version resource.
std::optional<std::vector<uint8_t>> ReadVersionBlock(const std::filesystem::path& module);

// One value of a version block, addressed by a path of key names such as
// "\\", "\\VarFileInfo\\Translation" or "\\StringFileInfo\\040904b0\\ProductName"
// (key names compared without regard to ASCII case).
struct VersionValue {
    bool isText = false;
    std::vector<uint8_t> bytes;  // binary values; the fixed record for "\\"
    std::string text;            // text values, in the current code page
};
std::optional<VersionValue> QueryVersionValue(std::span<const uint8_t> block, std::string_view path);

}  // namespace platform
