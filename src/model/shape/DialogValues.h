// What the fill, drop-shadow and border-colour dialogs hand to the records
// they apply to. The dialogs apply many times while open; `m_AppliedOnce`
// is 0 only on the first apply, which keeps the values a cancel restores.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct CFillDialogMarker {
    float m_Position = 0.0f;
    uint32_t m_Color = 0;
    int m_Transparency = 0;  // 0..255
};

struct CFillDialogValues {
    int m_AppliedOnce = 0;
    // 0 solid colour, 1 gradient, 2 bitmap.
    int m_FillMode = 0;
    uint32_t m_Color = 0;
    int m_TransparencyPercent = 0;
    // Gradient: radial instead of linear, the bar's markers in order and
    // the matrix as scale x, y, the two turn terms, then translation x, y.
    int m_Radial = 0;
    std::vector<CFillDialogMarker> m_Markers;
    std::array<float, 6> m_GradientMatrix{1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    // Bitmap: the file, two scale and two turn terms, and the offset.
    std::string m_BitmapFile;
    std::array<float, 4> m_BitmapMatrix{1.0f, 1.0f, 0.0f, 0.0f};
    float m_BitmapX = 0.0f;
    float m_BitmapY = 0.0f;
};

struct CShadowDialogValues {
    int m_AppliedOnce = 0;
    uint8_t m_On = 1;
    uint32_t m_Color = 0;
    int m_DistanceX = 5;
    int m_DistanceY = 5;
    int m_TransparencyPercent = 0;
    // 0 down right, 1 down left, 2 up left, 3 up right.
    int m_Direction = 0;
};

struct CBorderDialogValues {
    int m_AppliedOnce = 0;
    uint32_t m_Color = 0;
    int m_TransparencyPercent = 0;
};

// The colour page of the fill panel as the colour picker fills it.
class CColorPickPage {
public:
    uint32_t m_Color = 0;
    int m_Transparency = 0;
    // Each pick redraws the colour sample.
    int m_SampleRedraws = 0;
};

// The fill dialog as the gradient picker fills it: the gradient's kind and
// matrix, one bar marker per band, the first marker made current with its
// colour in the sample and its red, green, blue and transparency percent in
// the four edit fields.
class CGradientPickPage {
public:
    int m_Focused = 0;
    int m_Radial = 0;
    // Translation x, y, scale x, y, then the two turn terms.
    std::array<float, 6> m_Matrix{0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f};
    std::vector<CFillDialogMarker> m_Markers;
    int m_CurrentMarker = -1;
    uint32_t m_SampleColor = 0;
    int m_SampleAlpha = 0;
    std::array<std::string, 4> m_Fields;
    int m_BarRedraws = 0;
};

// The frame-sound schedule of an export: per frame its key frame, and 15
// entries of an event kind (1 a sound starts, 2 it goes on, else an action
// kind) and the definition it belongs to.
class CShapeParent;
class CVKeyFrame;
struct CFrameSoundRow {
    static constexpr int kEntries = 15;
    CVKeyFrame* m_KeyFrame = nullptr;
    std::array<int, kEntries> m_Kinds{};
    std::array<CShapeParent*, kEntries> m_Definitions{};
};
struct CFrameSoundSchedule {
    std::vector<CFrameSoundRow> m_Rows;
};
