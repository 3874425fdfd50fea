// The tween each kind of symbol definition makes between two key frames.
#include "model/KindNamed.h"
#include "model/shape/ObjectKinds.h"
#include "model/shape/component/ShapeComponent.h"
#include "model/shape/group/ShapeGroupParent.h"
#include "model/shape/jquery/ShapeJQuery.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/text/ShapeText.h"
#include "model/tween/TweenSymbol.h"

// Makes the in-between shape objects for the symbol definitions, generating three factory methods
// per class from macros. The plain and the cubic method construct the same tween class with the
// same arguments, so the choice between them makes no difference to the object created here. The
// mask method returns whatever expression its table row supplies, which may be a null pointer, so
// callers have to allow for that. Objects come from plain new and are not registered here; once
// handed to CFrameTweens::AddTweenShape, the table deletes them. A second macro chooses by the
// object's kind first and falls back to the base class's methods.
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

// The names document, smoothing, start, count, end and value are not arguments of this macro: they
// bind to the parameters of the CreateMaskTween body the expansion lands in, so renaming one there
// breaks every use. PELLWICK_MASK(CTweenMaskText), for example, makes that body return new
// CTweenMaskText(document, smoothing, start, count, end, value). No background is passed, since
// CreateMaskTween receives none. The macro for kinds without a mask is a comma expression: its
// casts to void only mark the parameters as used, and the last operand, nullptr, is what the
// method returns.
#define PELLWICK_MASK(MaskTween) new MaskTween(document, smoothing, start, count, end, value)
// Kinds that cannot act as a mask between key frames.
#define PELLWICK_NO_MASK ((void)document, (void)smoothing, (void)start, (void)count, (void)end, (void)value, nullptr)

// Each row defines all three methods of its class, so a class listed here must not define them
// elsewhere. The Swf, Flv and Div rows return null for a mask tween. In the kind-based macro
// further down, a CShapeComponent whose kind has a tweenClass gets a CTweenShapeComponent wrapped
// in TKindNamed, and null as its mask tween. With no kind, or a kind without a tweenClass, it gets
// the CTweenShapeSprite and CTweenMaskSprite of its base. The Base:: qualifier in those fallbacks
// is essential: an unqualified call would enter the same method again without end.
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

// Components and jQuery widgets: the family's tween under the class name
// of the kind's row; a definition of no kind makes its base's.
#define PELLWICK_DEFINE_NAMED_TWEENS(Definition, Base, Tween)                                                      \
    CTweenShape* Definition::CreateTween(CDocumentHost* document, int smoothing, uint32_t background,                \
                                         ShapeByFrame* start, int count, ShapeByFrame* end, int value)              \
    {                                                                                                                \
        if (const CObjectKind* kind = GetObjectKind(); kind && kind->tweenClass)                                    \
            return new TKindNamed<Tween>(kind->tweenClass, document, smoothing, background, start, count, end,      \
                                         value);                                                                     \
        return Base::CreateTween(document, smoothing, background, start, count, end, value);                        \
    }                                                                                                                \
    CTweenShape* Definition::CreateCubicTween(CDocumentHost* document, int smoothing, uint32_t background,           \
                                              ShapeByFrame* start, int count, ShapeByFrame* end, int value)         \
    {                                                                                                                \
        if (const CObjectKind* kind = GetObjectKind(); kind && kind->tweenClass)                                    \
            return new TKindNamed<Tween>(kind->tweenClass, document, smoothing, background, start, count, end,      \
                                         value);                                                                     \
        return Base::CreateCubicTween(document, smoothing, background, start, count, end, value);                   \
    }                                                                                                                \
    CTweenShape* Definition::CreateMaskTween(CDocumentHost* document, int smoothing, ShapeByFrame* start, int count, \
                                             ShapeByFrame* end, int value)                                          \
    {                                                                                                                \
        if (const CObjectKind* kind = GetObjectKind(); kind && kind->tweenClass)                                    \
            return nullptr;                                                                                          \
        return Base::CreateMaskTween(document, smoothing, start, count, end, value);                                \
    }

PELLWICK_DEFINE_NAMED_TWEENS(CShapeComponent, CShapeSprite, CTweenShapeComponent)
PELLWICK_DEFINE_NAMED_TWEENS(CShapeJQuery, CShapeSymbol, CTweenShapeJQuery)
PELLWICK_DEFINE_NAMED_TWEENS(CShapeGroupParentJQuery, CShapeGroupParent, CTweenShapeJQuery)
