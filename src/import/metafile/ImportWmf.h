// Windows metafiles, placeable or plain, read record by record in two
// passes (the mapping first, then the drawing) into vector shapes.
#pragma once

#include <string>

#include "import/metafile/MetafileShapes.h"

class CImportWmf : public CMetafileImport {
public:
    CImportWmf(std::string path, int level, CZevDoc& doc);

    // 0 on success, -1 when the file cannot be read or holds no drawing
    // record (with a message).
    int Import();
    int ImportBytes(const std::string& bytes);

    double ScaleX(double v) const override;
    double ScaleY(double v) const override;
    int PenUnits(int width) const override;

    int m_Drawing = 0;
    std::string m_SourcePath;

    // The playback state of one pass.
    float m_ScaleX = 1.0f, m_ScaleY = 1.0f;
    float m_PixelWidth = 0, m_PixelHeight = 0;
    int m_ViewportOrgX = 0, m_ViewportOrgY = 0, m_ViewportExtX = 0, m_ViewportExtY = 0;
    int m_WindowExtX = 0, m_WindowExtY = 0;
    int m_MapMode = 6;
    double m_WindowOrgX = 0, m_WindowOrgY = 0;

private:
    void ComputeScale(bool placeable);
    bool PlayPass(const unsigned char* data, std::size_t length, std::size_t first, uint32_t largest, bool measuring,
                  bool placeable);
    void SetScale(double scale);
    int FirstFreeObject() const;
};
