// The widgets a jQuery Mobile group is given in its content editor, each
// built with its caption asked, and the caption question of a widget that
// already stands.
#pragma once

#include <string>

class CShapeParent;
class ShapeByFrame;

namespace tools {

class CToolFrame;

// A widget's caption asked again with the widget's own text; the glyphs are
// built in the widget's font. True when the caption changed.
class CJQueryEditText {
public:
    CJQueryEditText(CShapeParent& target, CToolFrame& frame) : m_pTarget(&target), m_Frame(frame) {}
    bool EditText();

private:
    CShapeParent* m_pTarget;
    CToolFrame& m_Frame;
};

// Each makes one widget for a group: its definition registered with the
// document and a new record of it, not yet in the group; null when the
// caption question was cancelled.
#define PELLWICK_GROUP_WIDGET_CREATOR(Name)                        \
    class Name {                                                   \
    public:                                                        \
        explicit Name(CToolFrame& frame) : m_Frame(frame) {}       \
        virtual ~Name() = default;                                 \
        virtual ShapeByFrame* Create();                            \
                                                                   \
    private:                                                       \
        CToolFrame& m_Frame;                                       \
    };
PELLWICK_GROUP_WIDGET_CREATOR(CAddJQueryButtonToGroup)
PELLWICK_GROUP_WIDGET_CREATOR(CAddJQueryCheckBoxToGroup)
PELLWICK_GROUP_WIDGET_CREATOR(CAddJQueryRadioBoxToGroup)
PELLWICK_GROUP_WIDGET_CREATOR(CAddJQueryTextToGroup)
PELLWICK_GROUP_WIDGET_CREATOR(CAddJQueryTextInputToGroup)
// An empty navbar; asks nothing.
PELLWICK_GROUP_WIDGET_CREATOR(CAddJQueryNavbarToGroup)
#undef PELLWICK_GROUP_WIDGET_CREATOR

}  // namespace tools
