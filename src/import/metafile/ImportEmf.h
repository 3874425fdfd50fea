// Enhanced metafiles read record by record: pens and brushes, rectangles,
// ellipses, lines, polylines, polygons, poly-polygons, Bezier runs and simple
// paths become vector shapes; afterwards invisible outlines go, a drawing
// beyond 600 by 400 is fitted and metric drawings are turned right side up.
#pragma once

#include <string>
#include <vector>

#include "import/metafile/MetafileShapes.h"

class CImportEmf : public CMetafileImport {
public:
    CImportEmf(std::string path, std::string imageFolder, int level, CZevDoc& doc);

    // 1 when shapes were imported and tidied, 0 when the file could not be
    // read or held no drawing record (with a message).
    int Import();
    int ImportBytes(const std::string& bytes);
    // One record; 0 ends the walk.
    int HandleRecord(const unsigned char* record, uint32_t size);

    double ScaleX(double v) const override;
    double ScaleY(double v) const override;
    int PenUnits(int width) const override;
    bool IsOneUnitPen(int width) const override;
    // Logical units to device units under the mapping mode, window and
    // viewport: the device-unit metafile the record interpreter expects.
    double DeviceX(double v) const;
    double DeviceY(double v) const;

    int m_TooManyShapes = 0;
    int m_MapMode = 1;
    int m_ConvertedCount = 0;
    int m_RasterCount = 0;
    int m_BitmapCount = 0;   // bitmap records that became shapes
    int m_ImageCounter = 0;  // number of the next extracted image file
    int m_UnconvertedCount = 0;
    double m_Scale = 1.0;
    double m_WindowOrgX = 0, m_WindowOrgY = 0, m_WindowExtX = 0, m_WindowExtY = 0;
    double m_ViewportOrgX = 0, m_ViewportOrgY = 0, m_ViewportExtX = 0, m_ViewportExtY = 0;
    std::string m_SourcePath;
    std::string m_ImageFolder;
    // The bitmap files written; a picture that could not be written fails the import.
    std::vector<std::string> m_MediaFiles;
    bool m_MediaFailed = false;

private:
    void PaintPath(bool fill, bool stroke);
    // A bitmap record as a rectangle filled with its picture, which is
    // written beside the document as a BMP file; false when none was made.
    bool AddBitmapRecord(const unsigned char* record, uint32_t size, uint32_t type);
    // The next "_Img" file of the import; false, with the message, when it cannot be made or written.
    bool WriteImageFile(const std::string& bytes, std::string& path);
    void Tidy();
    void FrameLogicalBounds(const std::vector<NSidedByFrame*>& shapes, float& left, float& top, float& right,
                            float& bottom);
    double m_HeaderBounds[4] = {0, 0, 0, 0};
};
