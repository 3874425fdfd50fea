// A typed reader and writer of one ini file: texts, lists, integers in
// several bases, flags, numbers, characters, points, rectangles and data
// blocks (hexadecimal text); copies, moves and deletes keys and sections.
// Every operation returns false, 0 or the default when a name it needs is null.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CIni {
public:
    struct Point {
        int32_t x = 0, y = 0;
        bool operator==(const Point&) const = default;
    };
    struct Rect {
        int32_t left = 0, top = 0, right = 0, bottom = 0;
        bool operator==(const Rect&) const = default;
    };

    CIni() = default;
    explicit CIni(const char* pathName) { SetPathName(pathName); }
    CIni(const CIni&) = delete;
    CIni& operator=(const CIni&) = delete;
    virtual ~CIni();

    // A null path empties the copy.
    void SetPathName(const char* pathName);
    // Copies at most `size` bytes and a terminator (the buffer holds size + 1);
    // a null buffer gives the path's length.
    uint32_t GetPathName(char* buffer, uint32_t size) const;
    std::string GetPathName() const;

    // Texts. Buffers hold size + 1 bytes; the count is min(length, size), or
    // the length with a null buffer.
    uint32_t GetString(const char* section, const char* key, char* buffer, uint32_t size,
                       const char* defaultValue = nullptr) const;
    std::string GetString(const char* section, const char* key, const char* defaultValue = nullptr) const;
    bool WriteString(const char* section, const char* key, const char* value) const;
    bool AppendString(const char* section, const char* key, const char* text) const;

    // Lists: the value split at the delimiter ("," when null), empty pieces
    // dropped, as a list of texts (each with its zero byte, one more at the
    // end; the buffer holds size + 1 bytes). Returns the bytes of the pieces
    // and their zero bytes.
    uint32_t GetList(const char* section, const char* key, char* buffer, uint32_t size, const char* delimiter = nullptr,
                     bool trim = true) const;
    void GetList(const char* section, const char* key, std::vector<std::string>& texts,
                 const char* delimiter = nullptr) const;
    // The first `count` texts (all when negative).
    bool WriteList(const char* section, const char* key, const std::vector<std::string>* texts, int count = -1,
                   const char* delimiter = nullptr) const;

    // Numbers in base 2, 8, 16 or (any other base) 10.
    int GetInt(const char* section, const char* key, int defaultValue, int base = 10) const;
    unsigned GetUInt(const char* section, const char* key, unsigned defaultValue, int base = 10) const;
    bool WriteInt(const char* section, const char* key, int value, int base = 10) const;
    bool WriteUInt(const char* section, const char* key, unsigned value, int base = 10) const;
    bool IncreaseInt(const char* section, const char* key, int increment = 1, int base = 10) const;
    bool IncreaseUInt(const char* section, const char* key, unsigned increment = 1, int base = 10) const;

    bool GetBool(const char* section, const char* key, bool defaultValue) const;
    bool WriteBool(const char* section, const char* key, bool value) const;
    bool InvertBool(const char* section, const char* key) const;

    double GetDouble(const char* section, const char* key, double defaultValue) const;
    // Fixed-point with `precision` decimals (six when 0 or less).
    bool WriteDouble(const char* section, const char* key, double value, int precision = -1) const;
    bool IncreaseDouble(const char* section, const char* key, double increment, int precision = -1) const;

    char GetChar(const char* section, const char* key, char defaultValue) const;
    bool WriteChar(const char* section, const char* key, char c) const;

    // Data blocks: two upper-case hexadecimal digits a byte.
    bool WriteDataBlock(const char* section, const char* key, const void* data, uint32_t size) const;
    bool AppendDataBlock(const char* section, const char* key, const void* data, uint32_t size) const;
    // Bytes copied from byte `offset` on; with a null buffer the bytes there are.
    uint32_t GetDataBlock(const char* section, const char* key, void* buffer, uint32_t size, uint32_t offset = 0) const;
    Point GetPoint(const char* section, const char* key, int32_t defaultX, int32_t defaultY) const;
    bool WritePoint(const char* section, const char* key, Point point) const;
    Rect GetRect(const char* section, const char* key, Rect defaultValue) const;
    bool WriteRect(const char* section, const char* key, Rect rect) const;

    // Sections. With a null buffer the size a buffer needs.
    uint32_t GetSectionNames(char* buffer, uint32_t size) const;
    void GetSectionNames(std::vector<std::string>& names) const;
    bool SectionExists(const char* section) const;
    bool CopySection(const char* source, const char* destination, bool failIfExists) const;
    bool MoveSection(const char* source, const char* destination, bool failIfExists) const;
    bool DeleteSection(const char* section) const;

    // Keys.
    bool KeyExists(const char* section, const char* key) const;
    uint32_t GetSectionLines(const char* section, char* buffer, uint32_t size) const;
    void GetSectionLines(const char* section, std::vector<std::string>& lines) const;
    // The buffer holds size + 1 bytes; returns the total of (length + 1) over the names.
    uint32_t GetKeyNames(const char* section, char* buffer, uint32_t size) const;
    void GetKeyNames(const char* section, std::vector<std::string>& names) const;
    bool CopyKey(const char* sourceSection, const char* sourceKey, const char* destinationSection,
                 const char* destinationKey, bool failIfExists) const;
    bool MoveKey(const char* sourceSection, const char* sourceKey, const char* destinationSection,
                 const char* destinationKey, bool failIfExists) const;
    bool DeleteKey(const char* section, const char* key) const;

    // Empty or missing: the default; "true" or "yes" in any case, or a leading
    // number other than zero: true.
    static bool StringToBool(const char* text, bool defaultValue);

protected:
    // The whole value (default, or empty, when absent or a name is missing).
    std::string ReadRawValue(const char* section, const char* key, const char* defaultValue) const;
    static uint32_t ParseList(const char* value, char* buffer, uint32_t size, const char* delimiter, bool trim);
    // The size a buffer needs for a section-wide list read by `read`.
    template <typename Read>
    static uint32_t NeededSize(Read read);

private:
    char* m_pszPathName = nullptr;  // owned copy; null when no path is set
};
