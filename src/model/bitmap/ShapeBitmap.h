// An image file the document uses: a picture, a bitmap fill, a slide image.
// Definitions that fill with it hold it through its use count; the movie's
// bitmap list (or a library entry) owns it. This is the record's core: the
// path, the export names and marks, and the pixel copy once loaded; the
// image readers fill in LoadImage.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/SharedMedia.h"

class CDocumentHost;
class CZevMovie;

class CShapeBitmap : public CSharedMedia {
public:
    PELLWICK_RUNTIME_CLASS(CShapeBitmap)
    CShapeBitmap() = default;
    explicit CShapeBitmap(const std::string& path) : sImageFile(path) {}

    // 1 when the image file changed after the document object was made; a
    // file that cannot be read marks the record failed.
    virtual int IsFileNewer(CDocumentHost& document);
    // Makes sure the file exists: the stored path, then the alternate media
    // folder, then the user's choice; otherwise the record is marked failed.
    virtual int LocateFile(CDocumentHost& document);
    virtual int IsConverted() const { return 0; }
    // Reads the image. Nothing reads images into this core yet: it answers 1
    // and stays without pixels, so a later reload tries again.
    virtual int LoadImage(CDocumentHost& document, int readPixels, int resolvePath, int keepPixels);
    // A record of the same class for the same file, loaded unless the source
    // failed to load.
    virtual CShapeBitmap* Clone() const;
    // Clone, put into the movie's first empty bitmap slot or appended.
    CShapeBitmap* CloneIntoMovie(CZevMovie& movie) const;

    std::string GetFileName() const { return sImageFile; }
    void SetFileName(const std::string& path) { sImageFile = path; }
    int GetWidth() const { return m_Width; }
    int GetHeight() const { return m_Height; }
    bool HasImageData() const { return !m_Pixels.empty(); }
    int IsExportedSymbol(const CDocumentHost& document) const { return IsExportedForScript(document); }

    int m_ExportOption = 0;
    int m_Width = 0;
    int m_Height = 0;
    int m_PixelCount = 1;
    std::string sImageFile;
    std::vector<uint32_t> m_Pixels;
    int m_Valid = 1;
    int m_LoadFailed = 0;
    int m_Value1 = 1;
    int m_Placeholder = 0;
    int m_ExportId = -1;
    int m_Value50 = 50;
    CShapeBitmap* m_SharedImage = nullptr;

protected:
    // The fields Clone carries, into a new record of the caller's class,
    // which is then loaded.
    CShapeBitmap* CopyInto(CShapeBitmap* copy) const;
};
