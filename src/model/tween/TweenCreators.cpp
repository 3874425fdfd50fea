// The tween each kind of symbol definition makes between two key frames.
#include "model/shape/component/ShapeComponent.h"
#include "model/shape/group/ShapeGroupParent.h"
#include "model/shape/jquery/ShapeJQuery.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/text/ShapeText.h"
#include "model/tween/TweenSymbol.h"

#define PELLWICK_DEFINE_TWEENS(Definition, Tween, MaskTween)                                                        \
    CTweenShape* Definition::CreateTween(CDocumentHost* document, int smoothing, uint32_t background,                \
                                         ShapeByFrame* start, int count, ShapeByFrame* end, int value)              \
    {                                                                                                                \
        return new Tween(document, smoothing, background, start, count, end, value);                                \
    }                                                                                                                \
    CTweenShape* Definition::CreateCubicTween(CDocumentHost* document, int smoothing, uint32_t background,           \
                                              ShapeByFrame* start, int count, ShapeByFrame* end, int value)         \
    {                                                                                                                \
        return new Tween(document, smoothing, background, start, count, end, value);                                \
    }                                                                                                                \
    CTweenShape* Definition::CreateMaskTween(CDocumentHost* document, int smoothing, ShapeByFrame* start, int count, \
                                             ShapeByFrame* end, int value)                                          \
    {                                                                                                                \
        return MaskTween;                                                                                            \
    }

#define PELLWICK_MASK(MaskTween) new MaskTween(document, smoothing, start, count, end, value)
// Kinds that cannot act as a mask between key frames.
#define PELLWICK_NO_MASK ((void)document, (void)smoothing, (void)start, (void)count, (void)end, (void)value, nullptr)

PELLWICK_DEFINE_TWEENS(CShapeText, CTweenShapeText, PELLWICK_MASK(CTweenMaskText))
PELLWICK_DEFINE_TWEENS(CTextField, CTweenTextField, PELLWICK_MASK(CTweenMaskTextField))
PELLWICK_DEFINE_TWEENS(CShapeNonText, CTweenShapeNonText, PELLWICK_MASK(CTweenMaskNonText))
PELLWICK_DEFINE_TWEENS(CShapeSwf, CTweenShapeSwf, PELLWICK_NO_MASK)
PELLWICK_DEFINE_TWEENS(CShapeFlv, CTweenShapeFlv, PELLWICK_NO_MASK)
PELLWICK_DEFINE_TWEENS(CShapeDiv, CTweenShapeDiv, PELLWICK_NO_MASK)
PELLWICK_DEFINE_TWEENS(CShapeSprite, CTweenShapeSprite, PELLWICK_MASK(CTweenMaskSprite))
PELLWICK_DEFINE_TWEENS(CShapeFlvSprite, CTweenShapeFlvSprite, PELLWICK_MASK(CTweenMaskFlvSprite))
PELLWICK_DEFINE_TWEENS(CShapeButton, CTweenShapeButton, PELLWICK_MASK(CTweenMaskButton))
PELLWICK_DEFINE_TWEENS(CShapeGifSprite, CTweenShapeGifSprite, PELLWICK_MASK(CTweenMaskGifSprite))
PELLWICK_DEFINE_TWEENS(CShapeImported3DSprite, CTweenShapeImported3DSprite,
                       PELLWICK_MASK(CTweenMaskImported3DSprite))

PELLWICK_DEFINE_TWEENS(CShapeJQueryText, CTweenShapeJQueryText, PELLWICK_NO_MASK)
PELLWICK_DEFINE_TWEENS(CShapeJQueryButton, CTweenShapeJQueryButton, PELLWICK_NO_MASK)
PELLWICK_DEFINE_TWEENS(CShapeJQueryToolbar, CTweenShapeJQueryToolbar, PELLWICK_NO_MASK)
PELLWICK_DEFINE_TWEENS(CShapeJQueryListView, CTweenShapeJQueryListView, PELLWICK_NO_MASK)
PELLWICK_DEFINE_TWEENS(CShapeJQueryNavbar, CTweenShapeJQueryNavbar, PELLWICK_NO_MASK)
PELLWICK_DEFINE_TWEENS(CShapeJQueryTextInput, CTweenShapeJQueryTextInput, PELLWICK_NO_MASK)
PELLWICK_DEFINE_TWEENS(CShapeJQueryCheckBox, CTweenShapeJQueryCheckBox, PELLWICK_NO_MASK)
PELLWICK_DEFINE_TWEENS(CShapeJQueryRadioBox, CTweenShapeJQueryRadioBox, PELLWICK_NO_MASK)
PELLWICK_DEFINE_TWEENS(CShapeJQueryContainer, CTweenShapeJQueryContainer, PELLWICK_NO_MASK)

PELLWICK_DEFINE_TWEENS(CShapeScrollBar, CTweenScrollBar, PELLWICK_NO_MASK)
PELLWICK_DEFINE_TWEENS(CShapePushButton, CTweenPushButton, PELLWICK_NO_MASK)
PELLWICK_DEFINE_TWEENS(CShapeCheckBox, CTweenCheckBox, PELLWICK_NO_MASK)
PELLWICK_DEFINE_TWEENS(CShapeSlider, CTweenSlider, PELLWICK_NO_MASK)
PELLWICK_DEFINE_TWEENS(CShapeListBox, CTweenListBox, PELLWICK_NO_MASK)
PELLWICK_DEFINE_TWEENS(CShapeComboBox, CTweenComboBox, PELLWICK_NO_MASK)
PELLWICK_DEFINE_TWEENS(CShapeScrollPane, CTweenScrollPane, PELLWICK_NO_MASK)
PELLWICK_DEFINE_TWEENS(CShapeSlideShow, CTweenSlideShow, PELLWICK_NO_MASK)
PELLWICK_DEFINE_TWEENS(CShapeMediaPlayer, CTweenMediaPlayer, PELLWICK_NO_MASK)
PELLWICK_DEFINE_TWEENS(CShapeSpectrumAnalyzer, CTweenSpectrumAnalyzer, PELLWICK_NO_MASK)
PELLWICK_DEFINE_TWEENS(CShapeRichTextEditor, CTweenRichTextEditor, PELLWICK_NO_MASK)
PELLWICK_DEFINE_TWEENS(CShapeDateChooser, CTweenDateChooser, PELLWICK_NO_MASK)
PELLWICK_DEFINE_TWEENS(CShapeColorPicker, CTweenColorPicker, PELLWICK_NO_MASK)
PELLWICK_DEFINE_TWEENS(CShapeKnob, CTweenKnob, PELLWICK_NO_MASK)
PELLWICK_DEFINE_TWEENS(CShapeMenu, CTweenMenu, PELLWICK_NO_MASK)
PELLWICK_DEFINE_TWEENS(CShapeTree, CTweenTree, PELLWICK_NO_MASK)
PELLWICK_DEFINE_TWEENS(CShapeWindow, CTweenWindow, PELLWICK_NO_MASK)
