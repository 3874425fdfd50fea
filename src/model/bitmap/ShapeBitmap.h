// An image file the document uses: a picture, a bitmap fill, a slide image.
// Definitions that fill with it hold it through its use count; the movie's
// bitmap list (or a library entry) owns it. The record keeps the path and the
// export names, the loaded picture (a 32-bit device bitmap and its colour
// table), a copy of every pixel, and for converted images the colour-mapped
// and alpha data an export stores.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "model/SharedMedia.h"
#include "render/image/Image.h"
#include "render/polygon/BitmapSource.h"
#include "render/surface/DibSurface.h"

class CDocumentHost;
class CRecordReader;
class CRecordWriter;
class CZevMovie;

class CShapeBitmap : public CSharedMedia, public CBitmapSource {
public:
    PELLWICK_RUNTIME_CLASS(CShapeBitmap)
    CShapeBitmap() = default;
    explicit CShapeBitmap(const std::string& path) : sImageFile(path) {}
    CShapeBitmap(const CShapeBitmap&) = delete;
    CShapeBitmap& operator=(const CShapeBitmap&) = delete;

    // 1 when the image file changed after the document object was made; a
    // file that cannot be read marks the record failed.
    virtual int IsFileNewer(CDocumentHost& document);
    // Makes sure the file exists: the stored path, then the alternate media
    // folder, then the user's choice; otherwise the record is marked failed.
    virtual int LocateFile(CDocumentHost& document);
    virtual int IsConverted() const { return 0; }
    int HasAlpha() const override { return 0; }
    virtual int IsPaletteImage() const { return 0; }
    virtual int HasTransparentIndex() const { return 0; }
    int IsTransparentInUse() const override { return 0; }
    // Reads the image: this kind takes bitmap files of more than 256 colours
    // only. Failures show their message and mark the record failed; the path
    // and the record stay.
    virtual int LoadImage(CDocumentHost& document, int readPixels, int resolvePath, int keepPixels);
    // The image read where it is first used (drawn, exported): the file is
    // looked for first, so the user may be asked where it went. 1 when the
    // pixels are there; 0 when the record failed or is being looked for
    // (a draw while the dialog is up).
    int ReadOnFirstUse(CDocumentHost& document);
    bool IsBeingLocated() const { return m_Locating != 0; }
    // Writes the image file; this kind writes nothing and answers 1.
    virtual int SaveImageFile(const std::string& path);
    // A bottom-up 24-bit bitmap file of the pixel copy; this kind gives 0.
    virtual int SaveBmp(const std::string& path);
    // The movie's record ("$b$") and the library's ("$blb$"); 0 after a
    // problem report for a record that is not valid.
    virtual int Save(CRecordWriter& writer) const;
    virtual int SaveLibrary(CRecordWriter& writer) const;
    // The pairs after the tag, by the file's version.
    int Load(CRecordReader& reader);
    int GetAlpha(int x, int y) const override;
    virtual int GetPixelCount() const { return 0; }
    virtual int GetEncodedSize() const { return 0; }
    virtual int GetPaletteSize() const { return 0; }
    virtual void ResolveFilePath(std::string& path, int resolve, const CDocumentHost& document) const;
    virtual const std::vector<std::uint8_t>* GetEncodedData() const { return nullptr; }
    // Colour-mapped pixels of its own: written as they are, losslessly.
    bool HasLosslessData() const { return GetEncodedData() != nullptr; }
    virtual const std::vector<std::uint8_t>* GetAlphaPlane() const { return nullptr; }
    COLORREF GetTransparentColor() const override { return 0; }
    // A record of the same class for the same file, loaded unless the source
    // failed to load.
    virtual CShapeBitmap* Clone() const;
    // Clone, put into the movie's first empty bitmap slot or appended.
    CShapeBitmap* CloneIntoMovie(CZevMovie& movie) const;

    std::string GetFileName() const { return sImageFile; }
    void SetFileName(const std::string& path) { sImageFile = path; }
    int GetWidth() const override { return m_Width; }
    int GetHeight() const override { return m_Height; }
    bool HasImageData() const { return !m_Pixels.empty() && !m_Placeholder; }
    const std::vector<COLORREF>* GetPixels() const { return m_Pixels.empty() ? nullptr : &m_Pixels; }
    // The pixel copy at (x, y) clamped into the picture; white without one.
    COLORREF GetPixel(int x, int y) const override;
    // The device bitmap; made from the pixel copy when first asked for, so a
    // picture that is only drawn and exported is held once.
    const CDibSurface* GetBitmapObject() const;
    const std::vector<COLORREF>& GetPaletteEntries() const { return m_Palette; }
    int IsExportedSymbol(const CDocumentHost& document) const { return IsExportedForScript(document); }
    void GetExportInfo(std::string& linkage, std::string& className, std::string& baseClass, int& option,
                       int& exported) const;
    void SetExportInfo(const std::string& className, const std::string& baseClass, int option, int exported);

    // Width and height from the file's header (JPEG, GIF, PNG) without
    // reading the picture; 0 for other files.
    static int GetImageSize(const std::string& path, int& width, int& height);

    int m_ExportOption = 0;
    int m_Width = 0;
    int m_Height = 0;
    int m_PixelCount = 1;
    int m_Unused = 0;
    std::string sImageFile;
    std::vector<COLORREF> m_Pixels;
    int m_Valid = 1;
    int m_LoadFailed = 0;
    // Why the last load failed on a file that is there (too large, damaged,
    // a folder): the picture's name and the reason. Empty when it loaded or
    // the file was not found. An output that needs the picture fails with
    // it.
    std::string m_ReadProblem;
    int m_Value1 = 1;
    int m_Placeholder = 0;
    int m_ExportId = -1;
    int m_Value50 = 50;
    CShapeBitmap* m_SharedImage = nullptr;
    int m_Locating = 0;

protected:
    // The fields Clone carries, into a new record of the caller's class,
    // which is then loaded.
    CShapeBitmap* CopyInto(CShapeBitmap* copy) const;
    int WriteRecord(CRecordWriter& writer, const char* tag, const char* badPointer) const;
    // Drops the device bitmap and its colours, and unless `keepPixels` the
    // pixel copy.
    void ReleaseImage(int keepPixels);
    // The pixel copy from the device bitmap, which then goes, or the
    // one-element placeholder.
    void CopyPixels(int readPixels);
    // The path to open: resolved through the document when asked; "res://"
    // names map inside the program folder. Empty when the name may not be
    // opened.
    std::string PathToOpen(CDocumentHost& document, int resolvePath) const;
    // A failed load of `path` (as PathToOpen gave it): the record is marked
    // failed, and when the file is there `reason` becomes its read problem.
    void LoadFailed(const std::string& path, const std::string& reason);

    mutable std::unique_ptr<CDibSurface> m_Bitmap;
    mutable std::mutex m_BitmapMaking;
    std::vector<COLORREF> m_Palette;
};

// Images read through the image readers: PNG, JPEG, GIF, TIFF, BMP, PCX.
class CDavBitmap : public CShapeBitmap {
public:
    PELLWICK_RUNTIME_CLASS(CDavBitmap)
    using CShapeBitmap::CShapeBitmap;

    int IsConverted() const override { return 1; }
    int HasAlpha() const override { return m_bAlpha; }
    int IsPaletteImage() const override { return m_bPalette; }
    int HasTransparentIndex() const override { return m_bTransparentIndex; }
    int IsTransparentInUse() const override { return m_bTransparentInUse; }
    int LoadImage(CDocumentHost& document, int readPixels, int resolvePath, int keepPixels) override;
    int SaveImageFile(const std::string& path) override;
    int SaveBmp(const std::string& path) override;
    int Save(CRecordWriter& writer) const override;
    int SaveLibrary(CRecordWriter& writer) const override;
    int GetAlpha(int x, int y) const override;
    int GetPixelCount() const override { return m_Width * m_Height; }
    int GetEncodedSize() const override { return m_EncodedSize; }
    int GetPaletteSize() const override { return m_PaletteSize; }
    void ResolveFilePath(std::string& path, int resolve, const CDocumentHost& document) const override;
    const std::vector<std::uint8_t>* GetEncodedData() const override { return m_Encoded.empty() ? nullptr : &m_Encoded; }
    const std::vector<std::uint8_t>* GetAlphaPlane() const override { return m_AlphaPlane.empty() ? nullptr : &m_AlphaPlane; }
    COLORREF GetTransparentColor() const override { return m_TransparentColor; }
    CShapeBitmap* Clone() const override { return CopyInto(new CDavBitmap(sImageFile)); }

    int m_bAlpha = 0;
    int m_bPalette = 0;
    int m_bTransparentIndex = 0;
    int m_bTransparentInUse = 0;
    COLORREF m_TransparentColor = 0;
    int m_PaletteSize = 256;
    int m_EncodedSize = 0;
    // The decoded picture, kept by a load that makes no pixel copy of it.
    std::unique_ptr<render::Image> m_Image;
    std::vector<std::uint8_t> m_Encoded;
    std::vector<std::uint8_t> m_AlphaPlane;

private:
    // The picture of the pixel copy, with the alpha plane; false without one.
    bool ImageFromPixels(render::Image& image) const;
    // The colour table and index plane of an 8-bit picture; 0 after a
    // refusal.
    void EncodePalette(const render::Image& image, int gif, int& transparentX, int& transparentY);
};

// An image the program's own resources provide.
class CResBitmap : public CDavBitmap {
public:
    PELLWICK_RUNTIME_CLASS(CResBitmap)
    using CDavBitmap::CDavBitmap;

    int IsFileNewer(CDocumentHost&) override { return 0; }
    int LocateFile(CDocumentHost&) override { return 1; }
    int Save(CRecordWriter& writer) const override;
    void ResolveFilePath(std::string& path, int resolve, const CDocumentHost& document) const override;
    CShapeBitmap* Clone() const override { return CopyInto(new CResBitmap(sImageFile)); }
};
