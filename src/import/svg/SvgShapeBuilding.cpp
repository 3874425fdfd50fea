// Finishing imported shapes: the vertex limit, trimming and closing, names
// from ids, transforms folded into the points and gradient fills.
#include <cmath>
#include <memory>

#include "document/ZevDoc.h"
#include "import/svg/ImportSvg.h"
#include "model/gradient/Gradient.h"
#include "model/gradient/SvgGradient.h"
#include "model/movie/VKeyFrame.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"

// Writes the matrix in the slot order tx, ty, a, d, c, b, which ApplyGradientFill relies on when
// it reads slots 2 and 3 as the x and y scale. An identity matrix leaves the slots as they were.
void CImportSvg::StoreElementMatrix(const ShapeByFrame& record, const SvgMatrix& m)
{
    if (m.IsIdentity())
        return;
    float* target = Info(&record).m_ElementMatrix;
    target[0] = m.tx, target[1] = m.ty, target[2] = m.a, target[3] = m.d, target[4] = m.c, target[5] = m.b;
}

// Returns 1 while the shape may still take points and 0 once kVertexLimit have been added. The
// flag in the shape's info makes the message appear once per shape, and from then on each call for
// that shape answers 0 without counting again.
int CImportSvg::CheckVertexLimit(const NSidedByFrame& record)
{
    vector_import::ImportedShape& info = Info(&record);
    if (info.m_bVertexLimitReported)
        return 0;
    if (record.GetAddedPointCount() <= kVertexLimit - 1)
        return 1;
    info.m_bVertexLimitReported = 1;
    if (!m_Errors.empty())
        m_Errors += "\r\n";
    const CShapeParent* definition = record.GetShape();
    m_Errors += "There are too many vertices for this shape so skipping the rest. - shape " +
                (definition ? definition->Name() : std::string());
    return 0;
}

// Returns 1 when the record has been removed; the caller must then leave at once and not touch it
// again. A 0 means the record is still there, perhaps closed.
int CImportSvg::TrimOutline(NSidedByFrame* record)
{
    if (!record)
        return 0;
    const int n = record->GetVertexCount();
    const int reserved = Info(record).m_nReservedSlots;
    // Every reserved slot filled: the outline is as the reader meant it.
    if (n >= reserved && n > 0 && reserved > 0)
        return 0;
    const int k = FilledVertexCount(*record);
    // Fewer than two points cannot make even a line.
    if (k < 2) {
        RemoveShape(record);
        return 1;
    }
    const CVertexByFrame* first = record->GetVertexAt(0);
    const CVertexByFrame* last = record->GetVertexAt(k - 1);
    // An outline that ends exactly on its start is closed instead of keeping the point twice:
    // (0,0) (10,0) (10,10) (0,0) has k = 4, loses the last vertex and becomes a closed triangle. A
    // curved last vertex stays, because it carries the control point of the closing curve.
    if (first->GetX() == last->GetX() && first->GetY() == last->GetY()) {
        // Two equal points with a straight segment have no extent, so the shape goes. With a curve
        // between them there is still a loop to draw.
        if (k == 2) {
            if (!last->IsCurve()) {
                RemoveShape(record);
                return 1;
            }
        } else {
            if (!last->IsCurve())
                record->DeleteVertexAt(k - 1);
            record->CloseShape();
        }
    }
    return 0;
}

// Returns 1 for an id holding a blank or the byte pair tested below, an id that is empty or does
// not start with an ASCII letter, and a name already in use. "Box" passes if it is free; "1st" and
// "my box" do not.
int CImportSvg::IsIdUnusableAsName(const std::string& id) const
{
    for (std::size_t i = 0; i < id.size(); ++i) {
        if (id[i] == ' ')
            return 1;
        if (static_cast<unsigned char>(id[i]) == 0x81 && i + 1 < id.size() &&
            static_cast<unsigned char>(id[i + 1]) == 0x40)
            return 1;
    }
    if (id.empty() || !((id[0] >= 'A' && id[0] <= 'Z') || (id[0] >= 'a' && id[0] <= 'z')))
        return 1;
    return m_Doc.IsInstanceNameUsed(id) ? 1 : 0;
}

// Moves the record's own translation and the matrix into the vertices and control points. An
// identity matrix changes nothing, and the translation then stays on the record.
void CImportSvg::ApplyElementTransform(NSidedByFrame& record, const SvgMatrix& m)
{
    if (m.IsIdentity())
        return;
    const int thickness = record.GetOutlineThickness();
    if ((m.a != 1 || m.d != 1) && thickness != 0) {
        // The outline grows by the root mean square of the two scales: thickness 2 with a = d = 3
        // gives f = 3, then 6.5, stored as 6.
        const float squares = (m.a * m.a + m.d * m.d) * 0.5f;
        const auto f = static_cast<float>(std::sqrt(static_cast<double>(squares)));
        const float scaled = static_cast<float>(thickness) * f + 0.5f;
        // The range test comes before the cast, since converting a float that does not fit an int
        // is undefined.
        record.SetOutlineThickness(std::isfinite(scaled) && scaled < 1.0e6f ? static_cast<int>(scaled) : 0);
    }
    const float tx0 = record.GetXTranslate(), ty0 = record.GetYTranslate();
    for (int i = 0; i < record.GetVertexCount(); ++i) {
        CVertexByFrame* v = record.GetVertexAt(i);
        if (!v)
            continue;
        const float x = v->GetX() + tx0, y = v->GetY() + ty0;
        v->SetX(vector_import::FiniteCoordinate(x * m.a + y * m.c + m.tx));
        v->SetY(vector_import::FiniteCoordinate(x * m.b + y * m.d + m.ty));
        if (v->IsCurve()) {
            const float cx = v->GetControlX() + tx0, cy = v->GetControlY() + ty0;
            v->SetControlX(vector_import::FiniteCoordinate(cx * m.a + cy * m.c + m.tx));
            v->SetControlY(vector_import::FiniteCoordinate(cx * m.b + cy * m.d + m.ty));
        }
    }
    // The old translation is now part of each point, so leaving it set would move the shape twice.
    record.SetXTranslate(0);
    record.SetYTranslate(0);
}

// Expects the final outline, because the gradient is placed relative to its bounds. ReadBasic
// therefore calls this after ApplyElementTransform.
void CImportSvg::ApplyGradientFill(NSidedByFrame* record, const CSvgGradient* svg)
{
    if (!record || !svg)
        return;
    auto gradient = std::make_unique<CGradient>();
    CMatrix m;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    OutlineBounds(*record, minX, minY, maxX, maxY);
    // A flat outline counts as 1 wide or high, which keeps the divisions below away from zero.
    float w = std::fabs(maxX - minX), h = std::fabs(minY - maxY);
    if (w < 1)
        w = 1;
    if (h < 1)
        h = 1;
    float ux = 1, uy = 1;
    // Gradient coordinates that are not relative to the bounding box are brought to fractions of
    // it: for a width of 200, ux is 0.005 and an x 50 past minX becomes 0.25.
    if (svg->m_ObjectBoundingBox == 0) {
        ux = static_cast<float>(1.0 / w);
        uy = static_cast<float>(1.0 / h);
    }
    CMatrix gt;
    // Without a gradient transform the element's own scale is still known.
    const float* element = Info(record).m_ElementMatrix;
    const float eA = element[2], eD = element[3];
    if (svg->m_HasTransform)
        gt = svg->m_Transform;
    if (!svg->m_Linear) {
        gradient->m_Linear = 0;
        const float rx = svg->m_R * eA * ux, ry = svg->m_R * eD * uy;
        float cx = 0, cy = 0;
        gt.Apply(svg->m_Fx, svg->m_Fy, cx, cy);
        if (svg->m_ObjectBoundingBox == 0) {
            cx = (cx - minX) * ux;
            cy = (cy - minY) * uy;
        }
        // The scale is the diameter in box units: radius 25 with element scale 1 on a box 100 wide
        // gives rx = 0.25 and a scale of 0.5.
        m.Scale(2 * rx, 2 * ry);
        m.Translate(cx, cy);
    } else {
        gradient->m_Linear = 1;
        float p1x = 0, p1y = 0, p2x = 0, p2y = 0;
        gt.Apply(svg->m_X1, svg->m_Y1, p1x, p1y);
        gt.Apply(svg->m_X2, svg->m_Y2, p2x, p2y);
        if (svg->m_ObjectBoundingBox) {
            const float dx = p2x - p1x, dy = p2y - p1y;
            const auto length = static_cast<float>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
            const auto angle = static_cast<float>(std::atan2(dy, dx));
            // These steps do not commute, so their order must stay. The last two fit the result to
            // a box that is not square: 200 by 100 gives k = 0.5 and a shift of 0.5.
            m.Translate(0.5f, 0.5f);
            m.Scale(length, length);
            m.Rotate(angle);
            m.Translate(p1x, p1y);
            const float k = h / w;
            m.Scale(1, k);
            m.Translate(0, 1 - k);
        } else {
            // The direction in unit coordinates, where the fill is placed.
            const auto angle = static_cast<float>(std::atan2((p2y - p1y) * uy, (p2x - p1x) * ux));
            m.Rotate(angle);
            // The fill is centred on the midpoint of the gradient line: with minX = 0 and width
            // 100, ends at 20 and 60 give 0.4.
            m.Translate(ux * 0.5f * ((p1x - minX) + (p2x - minX)), uy * 0.5f * ((p1y - minY) + (p2y - minY)));
        }
    }
    auto finite = [](float v) { return std::isfinite(v) ? v : 0.0f; };
    gradient->m_ScaleX = finite(m.m_a);
    gradient->m_ScaleY = finite(m.m_d);
    gradient->m_RotateSkew0 = finite(m.m_b);
    gradient->m_RotateSkew1 = finite(m.m_c);
    gradient->m_CenterX = finite(m.m_tx);
    gradient->m_CenterY = finite(m.m_ty);
    for (const auto& band : svg->m_GradientBands)
        gradient->AddBand(band->Clone());
    if (record->IsSelected()) {
        if (CShapeParent* definition = record->GetShape())
            definition->SetFillBitmap(nullptr);
        // The record gets a clone of its own through release(); the local gradient is freed on
        // return.
        record->SetGradient(gradient->Clone().release());
        // This replaces the transparency that ApplyFillAndBorder set earlier in ReadBasic.
        record->SetBodyTransparency(0);
    }
    record->SetFilled();
}
