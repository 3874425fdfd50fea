// Encapsulated PostScript paths written one operator per line: newpath,
// moveto, lineto and their relative forms, arc, closepath, stroke, fill,
// setrgbcolor, setlinewidth and the bounding-box comment.
#pragma once

#include "import/svg/ImportSvg.h"

class CImportEps : public CImportSvg {
public:
    CImportEps(std::string path, CZevDoc& doc);
    // 1 when read (also a file with nothing drawable), 0 when the file
    // cannot be read.
    int Import() override;
    int ImportLines(const std::string& text);
    // Ends a shape: 1 when there was one.
    int FinishShape(NSidedByFrame* shape, bool stroke, bool fill, bool closepath);

    int m_nLineWidth = 1;
    float m_fScale = 1.0f;
    uint32_t m_nColor = 0;

private:
    void AddArc(NSidedByFrame& shape, float x, float y, float r, float a1, float a2, bool& closepath, float& curX,
                float& curY);
};
