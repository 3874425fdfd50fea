// The preview button of the depth dialogs: the chosen object drawn scaled
// into the button over the stage colour.
#pragma once

#include "model/movie/StageView.h"
#include "ui/controls/ColorBtn.h"

class ShapeByFrame;

namespace editing {

class CThumbnail : public ui::CColorBtn {
public:
    // Null shows the background alone; the caller invalidates.
    void SetObject(ShapeByFrame* object) { m_pState = object; }
    void DrawItem(ui::CDC& dc, const platform::RECT& rect, unsigned state) override;

    // The scale and origin (button pixels) that fit stage box l, t, r, b
    // into a w x h button at seven tenths of its size; a box under 5 pixels
    // a side counts as 5, so a dot is not blown up to fill it.
    struct Fit {
        float scale;
        int x, y;
    };
    static Fit FitBox(float l, float t, float r, float b, int w, int h);

private:
    ShapeByFrame* m_pState = nullptr;
};

}  // namespace editing
