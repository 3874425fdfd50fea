// One letter of a 3D effect's frame: its flat outline extruded to a slab,
// scaled, turned and moved in three dimensions, seen in perspective, each
// visible face shaded by its angle to the light, and written farthest first
// as filled polygons of the frame's shape.
#pragma once

#include <cstdint>
#include <vector>

class CExportSwf;

// A vertex of a letter's working outline: the end of a straight or
// quadratic segment (with its control point); a restart vertex opens a new
// sub-path.
struct C3dOutlineVertex {
    float x = 0, y = 0;
    float controlX = 0, controlY = 0;
    bool curve = false, restart = false;
};

struct C3dOutline {
    std::vector<C3dOutlineVertex> vertices;
    // The outline's translation on the stage, pixels.
    float xTranslate = 0, yTranslate = 0;
};

// Thins a working outline before projection: up to five passes remove a
// curve end whose neighbours (also curve ends, none opening a sub-path) lie
// less than 2 × `distance` apart, the two curves becoming one. A distance
// of 0 keeps every vertex.
void BuildWorkingOutline(C3dOutline& outline, double distance);

// Where and how a letter stands: scales, rotations (degrees), translation
// (pixels) and the eye's distance to the projection plane.
struct C3dPose {
    float xscale = 1, yscale = 1, zscale = 1;
    float xrotate = 0, yrotate = 0, zrotate = 0;
    float tx = 0, ty = 0, tz = 0;
    float focalLength = 200;
    int thickness = 1;
};

// The light and outline a letter is drawn with.
struct C3dLighting {
    int lineThickness = 0;
    int percentAmbient = 37;
    float angleX = 0, angleY = 276, angleZ = 155;
};

class C3dProjection {
public:
    struct Point {
        int x = 0, y = 0;
    };

    // Once per frame shape: the writer and the projection centre.
    void Init(CExportSwf* writer, Point origin);

    // The squared distance from the eye to the letter's centre, the key the
    // letters of a frame are drawn in (farthest first).
    float GetDepth(const C3dOutline& outline, bool glyphCentred, float gx, float gy, float s, float penX, float penY,
                   const C3dPose& pose);
    // `opacity` in percent; `colour` 0x00BBGGRR. Gives up the letter when a
    // point of its front comes nearer than 20 pixels to the eye.
    void DrawGlyphCentred(const C3dOutline& outline, float opacity, float gx, float gy, float s, float penX,
                          float penY, uint32_t colour, const C3dPose& pose, const C3dLighting& light);
    void DrawShape(const C3dOutline& outline, float opacity, float s, float penX, float penY, uint32_t colour,
                   const C3dPose& pose, const C3dLighting& light);
    void DrawLetter(const C3dOutline& outline, bool glyphCentred, float opacity, float gx, float gy, float s,
                    float penX, float penY, uint32_t colour, const C3dPose& pose, const C3dLighting& light);

    // 1 when the first sub-path winds with positive area in the outline's
    // own coordinates (y down), else 0.
    static int GetOutlineOrientation(const C3dOutline& outline);

private:
    void SetFill(uint32_t colour, float opacity);
    void SetLine(int width, uint32_t colour);
    void BeginPolygon(double x, double y, bool newStyle);
    void LineTo(double x, double y);
    void CurveTo(double controlX, double controlY, double endX, double endY);
    void EndPolygon() {}

    bool m_bFirstPolygon = true;
    Point m_ptShift, m_ptPen, m_ptOrigin;
    int m_nTransparency = 0;
    int m_nLineWidth = 0;
    uint32_t m_crFill = 0, m_crLine = 0;
    CExportSwf* m_pWriter = nullptr;
};
