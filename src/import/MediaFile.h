// Files an import extracts beside the document (pictures and sounds of a
// movie, bitmaps of a metafile): each gets a name no file has yet, is made
// without following a link of that name, and goes again when the import
// fails.
#pragma once

#include <string>
#include <vector>

namespace import_media {

// Writes `bytes` as a new file named `<folder>/<stem><n><extension>`, n
// counting up from `number` to the first name that is free; `number` is
// left one past the name used. False with `error` naming the file when it
// cannot be made or written (nothing is left behind then).
bool WriteNewFile(const std::string& folder, const std::string& stem, int& number, const std::string& extension,
                  const std::string& bytes, std::string& path, std::string& error);

// A new file kept open for data that arrives in pieces (a streamed sound).
class NewFile {
public:
    NewFile() = default;
    ~NewFile();
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    // Makes the file as WriteNewFile names it.
    bool Create(const std::string& folder, const std::string& stem, int& number, const std::string& extension,
                std::string& error);
    bool Append(const char* data, size_t size, std::string& error);
    // Closes the file; false when the last of it could not be written.
    bool Close(std::string& error);
    const std::string& Path() const { return m_Path; }
    bool IsOpen() const { return m_Fd >= 0; }

private:
    int m_Fd = -1;
    std::string m_Path;
};

// Removes the files an import made (a failed import keeps none).
void RemoveFiles(const std::vector<std::string>& paths);

}  // namespace import_media
